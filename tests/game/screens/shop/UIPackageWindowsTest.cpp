/*
 * Buys packages from the shop page, the purchase window, the no-ads window and the event window,
 * and checks the grant, the count taken, the analytics and the windows that follow. Each test taps
 * a purchase button, reads the records at once and then works through the result windows until the
 * window that sold the package is on top again. Purchases complete within the tap, with no frames
 * stepped before the checks. Counts and flags outlive a single case, so the loops set them again
 * at the start of each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/field/root/FieldEvents.h"
#include "game/screens/shop/UIPackagePurchaseWindow.h"
#include "tests/game/screens/shop/ShopScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIPackageWindowsTest : public ShopScreenFixture {
 protected:
  // The tutorial is marked complete first, so the shop opens without it.
  void SetUp() override {
    ShopScreenFixture::SetUp();
    completeShopTutorial();
  }

  // The result windows shown one after the other until the shop is on top again: a box
  // opening or a new-manager window by its name (driven to its end by taps), a toast by its
  // text (left to close by itself).
  Lines resultWindows() {
    Lines shown;
    // The limit of ten stops the loop if windows keep coming; normally it ends at the first window
    // that is not a result.
    for (int guard = 0; guard < 10; ++guard) {
      const std::string last = lastWindow();
      if (last == "UIManagerGachaWindow" || last == "UINewManagerWindow") {
        shown.push_back(last);
        EXPECT_TRUE(finishOpening());
      } else if (last == "UIToastWindow") {
        shown.push_back(text("TextDesc", "UIToastWindow"));
        // Long enough for the toast to close, after which the next result, if there is one, is the
        // last window.
        seconds(2.0f);
      } else {
        break;
      }
    }
    return shown;
  }

  // Sets the count taken; 0 keeps goods never taken without a record.
  static void setTaken(int goodsId, int count) {
    GoodsDB* goods = DBHelper::get<GoodsDB>();
    GoodsData* data = nullptr;
    if (!goods->tryGetGoods(goodsId, data)) {
      if (count == 0) return;
      goods->addGoods(goodsId, count);
      return;
    }
    // An existing record is changed in place, also down to 0, so a later pass can take the same
    // goods again.
    data->count = count;
  }
};

TEST_F(UIPackageWindowsTest, AGrantShowsManagerWindowsFirstThenTheCurrencyToastsEachAlone) {
  struct Case {
    const char* name;
    int shopId;
    int goodsId;
    Lines windows;
  };
  // The shop id names the buttons and panels, while the goods id is what the record and the
  // analytics use: buying package 22 raises the count of goods 13.
  const Case cases[] = {
      {"gold, box, gems, manager", 22, 13,
       {"UINewManagerWindow", "UIManagerGachaWindow", "+1 A gold", "+1.5 A gems"}},
      {"box, manager", 24, 15, {"UINewManagerWindow", "UIManagerGachaWindow"}},
  };
  openShop(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    analytics.clear();
    const std::string id = std::to_string(c.shopId);
    ASSERT_TRUE(tapButton("ShopPackagePurchaseButton" + id));
    EXPECT_EQ(GameUILoadingManager::instance()->loadingCount(), 0);  // closed with the answer
    // The order is part of the expectation. Gold and gems arrive as two separate toasts after both
    // manager windows, not as one combined message.
    EXPECT_EQ(resultWindows(), c.windows);
    EXPECT_EQ(lastWindow(), "UIShopWindow");
    EXPECT_EQ(analytics, Lines{"Shop_Buy|Goods|Goods_Id_" + std::to_string(c.goodsId)});
    EXPECT_EQ(taken(c.goodsId), 1);
    EXPECT_EQ(childText("ShopPackagePanel" + id, "TextLimit", "UIShopWindow"), "Limit 1");
  }
}

TEST_F(UIPackageWindowsTest, WithoutInternetAPackageOnlyToastsAndNothingIsGranted) {
  openShop(2);
  // The connection is cut only after the shop is open, so it is the purchase itself that has to
  // notice it.
  engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  const int gems = user().gem();
  ASSERT_TRUE(tapButton("ShopPackagePurchaseButton22"));
  EXPECT_EQ(lastWindow(), "UIToastWindow");
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "Toast No Connect Internet");
  EXPECT_EQ(GameUILoadingManager::instance()->loadingCount(), 0);
  seconds(2.0f);
  EXPECT_EQ(lastWindow(), "UIShopWindow");
  EXPECT_EQ(taken(13), 0);
  EXPECT_EQ(user().gem(), gems);
  EXPECT_EQ(analytics, Lines{});
}

// Goods 13 may be taken 3 times.
TEST_F(UIPackageWindowsTest, TheLimitDecidesTheAllowedCountAndRefusesEveryPurchasePathAtTheLimit) {
  struct Case {
    const char* name;
    int taken;
    const char* allowed;
    bool granted;
  };
  // The allowed count is the limit minus the count taken: with one of three taken, the window says
  // "2 left". At three it says "0 left" and the purchase is refused.
  const Case cases[] = {
      {"no record", 0, "3 left", true},
      {"one of three taken", 1, "2 left", true},
      {"all taken", 3, "0 left", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the shop opens, so its panel is built from this count.
    setTaken(13, c.taken);
    analytics.clear();
    openShop(2);
    EXPECT_EQ(child("ShopPackagePanel22", "Complete", "UIShopWindow")->activeSelf(), !c.granted);
    EXPECT_EQ(interactable("ShopPackagePurchaseButton22"), c.granted);
    ASSERT_TRUE(tapButton("ShopPackageInfoButton22"));
    frames(8);
    ASSERT_EQ(lastWindow(), "UIPackagePurchaseWindow");
    EXPECT_EQ(text("TextDesc", "UIPackagePurchaseWindow"), c.allowed);
    EXPECT_EQ(interactable("PackagePurchasePurchaseButton"), c.granted);

    // The results of these two taps are not asserted, because in the refused case neither can
    // land. The counts below tell the outcome: starting from one taken, the record must end at 2,
    // and it would be 3 if the second tap had bought as well.
    tapButton("PackagePurchasePurchaseButton");
    tapButton("ShopPackagePurchaseButton22");  // covered by the purchase window: no tap lands
    if (c.granted) {
      EXPECT_EQ(text("TextDesc", "UIPackagePurchaseWindow"), "Purchase Completed");
      EXPECT_FALSE(shown("PackagePurchasePurchaseButton", "UIPackagePurchaseWindow"));
      EXPECT_TRUE(shown("PackagePurchaseConfirmButton", "UIPackagePurchaseWindow"));
      // The panel refreshed.
      EXPECT_EQ(childText("ShopPackagePanel22", "TextLimit", "UIShopWindow"), "Limit " + std::to_string(c.taken + 1));
      EXPECT_EQ(analytics, Lines{"Shop_Buy|Goods|Goods_Id_13"});
      EXPECT_EQ(taken(13), c.taken + 1);
      resultWindows();
      // The purchase window stays open beneath the result windows and closes only by its confirm
      // button.
      ASSERT_EQ(lastWindow(), "UIPackagePurchaseWindow");
      ASSERT_TRUE(tapButton("PackagePurchaseConfirmButton"));
    } else {
      EXPECT_EQ(lastWindow(), "UIPackagePurchaseWindow");
      EXPECT_EQ(GameUILoadingManager::instance()->loadingCount(), 0);
      EXPECT_EQ(analytics, Lines{});
      EXPECT_EQ(taken(13), c.taken);
      ASSERT_TRUE(tapButton("PackagePurchaseCloseButton"));
    }
    frames(8);
    ASSERT_EQ(lastWindow(), "UIShopWindow");
    // Closing the shop makes the next pass open it anew with its own count.
    ASSERT_TRUE(tapButton("ShopCloseButton"));
    frames(8);
  }
}

TEST_F(UIPackageWindowsTest, TheNoAdsWindowToastsTheFirstGemRewardOnlyWhenClosedByItsButtonsAfterAGrant) {
  struct Case {
    const char* name;
    bool ownedBefore;
    const char* closeBy;  // a button, or "" for the back key
    Lines toasts;
  };
  const Case cases[] = {
      {"granted, confirm", false, "NoAdsConfirmButton", {"+100 gems"}},
      {"granted, close button", false, "NoAdsCloseButton", {"+100 gems"}},
      {"granted, back key", false, "", {}},
      {"owned before, confirm", true, "NoAdsConfirmButton", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the purchase of the pass before. The event then makes the main window redraw its
    // no-ads button while the flag is still false, so that the button can be tapped even in the
    // case that sets the flag right after.
    setTaken(12, 0);
    user().setNoAds(false);
    FieldEvents::raise<RefreshNoAdsEventArgs>(eUIEvent::RefreshNoAds);
    // Owned meanwhile (a shop package), before the button was redrawn.
    user().setNoAds(c.ownedBefore);
    ASSERT_TRUE(tapButton("MainNoAdsButton"));
    frames(8);
    ASSERT_EQ(lastWindow(), "UINoAdsWindow");
    EXPECT_EQ(shown("NoAdsPurchaseButton", "UINoAdsWindow"), !c.ownedBefore);
    EXPECT_EQ(shown("NoAdsConfirmButton", "UINoAdsWindow"), c.ownedBefore);
    const int gems = user().gem();
    if (!c.ownedBefore) {
      ASSERT_TRUE(tapButton("NoAdsPurchaseButton"));
      EXPECT_TRUE(user().noAds());
      // The purchase adds 150 gems in all, while the toast expected on closing names only 100 of
      // them.
      EXPECT_EQ(user().gem(), gems + 150);
      EXPECT_TRUE(shown("NoAdsConfirmButton", "UINoAdsWindow"));
      EXPECT_FALSE(shown("NoAdsPurchaseButton", "UINoAdsWindow"));
    }
    // An empty name stands for the back key, which must close the window without the toast even
    // after a grant.
    if (*c.closeBy) {
      ASSERT_TRUE(tapButton(c.closeBy));
    } else {
      pressBack();
    }
    Lines toasts;
    // Read before any frame is stepped, so the toast has to open together with the closing of the
    // window.
    if (lastWindow() == "UIToastWindow") toasts.push_back(text("TextDesc", "UIToastWindow"));
    EXPECT_EQ(toasts, c.toasts);
    seconds(2.0f);
    EXPECT_EQ(lastWindow(), "UIMainWindow");
    EXPECT_FALSE(shown("MainNoAdsButton"));  // redrawn as the window closed
  }
}

TEST_F(UIPackageWindowsTest, AnEventPackageShowsItsRewardsAndItsCompleteMarkOnceItsLimitIsReached) {
  // Two of the three allowed are taken, so the single purchase below reaches the limit.
  setTaken(13, 2);
  FieldEvents::raise<RefreshNoAdsEventArgs>(eUIEvent::RefreshNoAds);
  ASSERT_TRUE(tapButton("MainEventPackageButton"));
  frames(8);
  ASSERT_EQ(lastWindow(), "UIEventPackageWindow");
  EXPECT_EQ(text("TextCount", "UIEventPackageWindow"), "1 A");  // gold 1,000, the first reward
  EXPECT_FALSE(shown("Complete", "UIEventPackageWindow"));

  // The manager reward, the fourth cell, opens the manager's details without the level-up.
  engine::GameObject* rewards = child("EventPackagePanel13", "RewardList", "UIEventPackageWindow");
  ASSERT_NE(rewards, nullptr);
  ASSERT_EQ(rewards->transform()->children().size(), 4u);
  // Cells are tapped by position, and a screen rectangle can only be had from a RectTransform,
  // hence the cast from the plain child transform.
  auto* cell = dynamic_cast<engine::RectTransform*>(rewards->transform()->children()[3]);
  ASSERT_NE(cell, nullptr);
  tapAt(engine::EventSystem::screenRect(*cell).center());
  frames(8);
  ASSERT_EQ(lastWindow(), "UIManagerInfoWindow");
  EXPECT_EQ(text("TextName", "UIManagerInfoWindow"), "Manager 5");
  EXPECT_FALSE(shown("ManagerInfoGoToShop", "UIManagerInfoWindow"));
  EXPECT_FALSE(shown("ManagerInfoUpgradeButton", "UIManagerInfoWindow"));
  pressBack();
  frames(8);

  ASSERT_TRUE(tapButton("EventPackagePurchaseButton13"));
  EXPECT_EQ(taken(13), 3);
  EXPECT_EQ(analytics, Lines{"Shop_Buy|Goods|Goods_Id_13"});
  resultWindows();
  EXPECT_TRUE(shown("Complete", "UIEventPackageWindow"));
  EXPECT_FALSE(interactable("EventPackagePurchaseButton13"));
  // Cleared so that the empty list below shows that the second tap reported nothing. That tap is
  // not asserted, as the button no longer takes taps.
  analytics.clear();
  tapButton("EventPackagePurchaseButton13");
  EXPECT_EQ(taken(13), 3);
  EXPECT_EQ(analytics, Lines{});
  EXPECT_EQ(lastWindow(), "UIEventPackageWindow");
}

}  // namespace
}  // namespace screens_test
