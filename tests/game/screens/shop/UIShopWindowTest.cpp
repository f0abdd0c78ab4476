/*
 * Exercises the shop window as a whole: which page it opens on, how its common entries are paid,
 * and how it is reached from the main screen or the event packages. Entry 11 is granted at once,
 * 12 after an ad, 13 to 15 cost gems or hearts, and 16 has no goods. Purchases change balances in
 * the player's data, so later steps of a test build on what earlier ones left. Windows and toasts
 * need simulated time to open and close, hence the waits between taps.
 */
#include "game/screens/shop/UIShopWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/field/root/FieldEvents.h"
#include "game/screens/widgets/UIShopTab.h"
#include "tests/game/screens/shop/ShopScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIShopWindowTest : public ShopScreenFixture {
 protected:
  // Looked up anew on each call and null once the shop has closed, so page() may be called only
  // while it is open.
  UIShopWindow* shop() const { return manager->getWindow<UIShopWindow>("UIShopWindow"); }
  int page() const { return shop()->tab()->selectTabItemId(); }
};

TEST_F(UIShopWindowTest, TheMainShopButtonOpensTheBoxPageRunsTheFreeBoxTutorialAndPlaysTheShopSound) {
  openShop();
  ASSERT_NE(shop(), nullptr);
  EXPECT_EQ(page(), static_cast<int>(UIShopWindow::eTab::ManagerBox));
  EXPECT_TRUE(shown("ManagerBoxPage", "UIShopWindow"));
  EXPECT_FALSE(shown("GemPage", "UIShopWindow"));
  EXPECT_EQ(tutorialRuns, std::vector<int>{901});
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_shop"});

  ASSERT_TRUE(tapButton("ShopTabGemButton"));
  EXPECT_TRUE(shown("GemPage", "UIShopWindow"));
  EXPECT_FALSE(shown("ManagerBoxPage", "UIShopWindow"));
  ASSERT_TRUE(tapButton("ShopCloseButton"));
  frames(8);
  EXPECT_EQ(shop(), nullptr);
  EXPECT_TRUE(shown("MainShopButton"));
}

TEST_F(UIShopWindowTest, PriceLabelsShowGemsSeparatedAndHeartsInUnitsAndAnEntryWithoutGoodsTakesNoTap) {
  openShop(1);
  struct Case {
    const char* name;
    const char* button;
    const char* price;
    bool interactable;
  };
  // The same 1,500 reads "x1.5 A" in hearts and "x1,500" in gems. An entry without goods has an
  // empty label and a disabled button.
  const Case cases[] = {
      {"gems 50", "ShopCommonPurchaseButton13", "x50", true},
      {"hearts 1,500", "ShopCommonPurchaseButton14", "x1.5 A", true},
      {"gems 1,500", "ShopCommonPurchaseButton15", "x1,500", true},
      {"no goods", "ShopCommonPurchaseButton16", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(label(std::string(c.button) + "Text"), c.price);
    EXPECT_EQ(interactable(c.button), c.interactable);
  }
  clearCaptures();
  const int gems = user().gem();
  // tapButton still returns true for the disabled button, so the proof that nothing happened is
  // the unchanged window and gem balance.
  EXPECT_TRUE(tapButton("ShopCommonPurchaseButton16"));
  EXPECT_EQ(lastWindow(), "UIShopWindow");
  EXPECT_EQ(user().gem(), gems);
}

TEST_F(UIShopWindowTest, AGemOrHeartEntryAsksFirstAndChargesOnConfirmOnly) {
  // 60 gems cover entry 13 once. The 10 left over are then too few for the 1,500 of entry 15.
  user().setGem(60);
  playData().setHeart(BigInteger(2000));
  openShop(1);

  ASSERT_TRUE(tapButton("ShopCommonPurchaseButton13"));  // 50 gems for 500 hearts
  frames(8);
  EXPECT_EQ(text("TextDesc", "UIMsgWindow"), "Buy for Gold?");
  EXPECT_EQ(user().gem(), 60);
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  frames(2);
  // 60 - 50 = 10 gems, and 2,000 + 500 = 2,500 hearts.
  EXPECT_EQ(user().gem(), 10);
  EXPECT_EQ(playData().heart(), BigInteger(2500));
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "Toast Purchase Complete");
  seconds(2.0f);

  ASSERT_TRUE(tapButton("ShopCommonPurchaseButton14"));  // 1,500 hearts for 1,000 gold
  frames(8);
  // Cancelling must leave the 2,500 hearts alone, so the same entry can be asked for again below.
  ASSERT_TRUE(tapButton("MsgCancelButton"));
  frames(8);
  EXPECT_EQ(playData().heart(), BigInteger(2500));
  ASSERT_TRUE(tapButton("ShopCommonPurchaseButton14"));
  frames(8);
  // The test never sets gold, so it is read just before the confirm and only the gain of 1,000 is
  // checked.
  const BigInteger gold = playData().gold();
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  frames(2);
  EXPECT_EQ(playData().heart(), BigInteger(1000));
  EXPECT_EQ(playData().gold(), BigInteger(gold + 1000));
  seconds(2.0f);

  // Too few gems: the shortage toast, no question, nothing taken.
  ASSERT_TRUE(tapButton("ShopCommonPurchaseButton15"));
  frames(2);
  EXPECT_EQ(lastWindow(), "UIToastWindow");
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "Not enough Gem");
  EXPECT_EQ(user().gem(), 10);
  EXPECT_EQ(playData().heart(), BigInteger(1000));
  // Two purchases went through, yet neither wrote an analytics line, unlike the entry granted
  // outright.
  EXPECT_EQ(analytics, Lines{});
}

TEST_F(UIShopWindowTest, AnAdEntryGrantsOnlyAfterAWatchedAd) {
  openShop(1);
  const int gems = user().gem();
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{false});
  ASSERT_TRUE(tapButton("ShopCommonPurchaseButton12"));
  frames(2);
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{12});
  EXPECT_EQ(user().gem(), gems);

  // The second true delays the answer, so the balance right after the tap is still the old one.
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{true, true});
  ASSERT_TRUE(tapButton("ShopCommonPurchaseButton12"));
  EXPECT_EQ(user().gem(), gems);  // the answer comes next frame
  frames(2);
  // A single 12, not two: the refused request from before is no longer in the list.
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{12});
  EXPECT_EQ(user().gem(), gems + 10);
  // A grant through an ad is not counted as taken, whereas entry 11 raises its count to 1.
  EXPECT_EQ(taken(32), 0);
}

TEST_F(UIShopWindowTest, AnEntryGrantedOutrightFlashesTheWaitScreenCountsItAndToastsForASecondAndAHalf) {
  openShop(1);
  const int gems = user().gem();
  ASSERT_TRUE(tapButton("ShopCommonPurchaseButton11"));
  frames(2);
  // The wait screen has to be released again by now; a count above zero would mean it is still
  // held.
  EXPECT_EQ(GameUILoadingManager::instance()->loadingCount(), 0);
  EXPECT_EQ(user().gem(), gems + 100);
  EXPECT_EQ(taken(31), 1);
  EXPECT_EQ(analytics, Lines{"Shop_Buy|Goods|Goods_Id_31"});
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "Toast Purchase Complete");
  tapAt({540.0f, 960.0f});  // a tap does not close it
  // The toast is still up after 1.5 seconds and gone half a second later, so a two-second wait is
  // enough to clear one.
  seconds(1.5f);
  EXPECT_EQ(lastWindow(), "UIToastWindow");
  seconds(0.5f);
  EXPECT_EQ(lastWindow(), "UIShopWindow");
}

TEST_F(UIShopWindowTest, TheBoxPageIsShownBeforeTheFreeBoxTutorialWhateverPageTheEventPackagesAskFor) {
  struct Case {
    const char* name;
    bool tutorialDone;
    UIShopWindow::eTab page;
  };
  const Case cases[] = {
      {"before tutorial 901", false, UIShopWindow::eTab::ManagerBox},
      {"after tutorial 901", true, UIShopWindow::eTab::Package},
  };
  FieldEvents::raise<RefreshNoAdsEventArgs>(eUIEvent::RefreshNoAds);
  // Both cases share one fixture and the finished tutorial stays finished, so the case before the
  // tutorial has to run first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.tutorialDone) completeShopTutorial();
    ASSERT_TRUE(tapButton("MainEventPackageButton"));
    frames(8);
    ASSERT_EQ(lastWindow(), "UIEventPackageWindow");
    ASSERT_TRUE(tapButton("EventPackageShopButton"));
    // One frame after the tap the shop must not exist yet: the event packages close first, and
    // only then does the shop open.
    frame();
    EXPECT_EQ(shop(), nullptr);  // only once the event packages have closed
    frames(8);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(manager->getWindow<Tamlib::UIWindow>("UIEventPackageWindow"), nullptr);
    EXPECT_EQ(page(), static_cast<int>(c.page));
    // These frames let the shop settle before it is closed. Those after the tap let it go, so the
    // next case can tap the main screen again.
    frames(8);
    ASSERT_TRUE(tapButton("ShopCloseButton"));
    frames(8);
  }
}

}  // namespace
}  // namespace screens_test
