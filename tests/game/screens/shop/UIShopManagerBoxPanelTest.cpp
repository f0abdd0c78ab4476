/*
 * Drives the shop's manager boxes through taps and simulated frames, then checks labels, balances,
 * records, analytics lines and the window on top. A paid box goes through a confirm window before
 * anything is drawn or charged, while the ad box draws straight from its tap. Ad outcomes are
 * scripted, so the answer is set before the tap that asks for the ad, and the requested ad ids are
 * read back afterwards. Button names end in the shop id, which ties each tap to one shop entry.
 */
#include "game/screens/shop/UIShopManagerBoxPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ads/GameAdsManager.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "tests/game/screens/shop/ShopScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIShopManagerBoxPanelTest : public ShopScreenFixture {
 protected:
  // Null means the manager has no record yet, which lets a test prove that a cancelled purchase
  // drew nothing.
  static ManagerData* managerRecord(int id) {
    ManagerData* data = nullptr;
    return DBHelper::get<ManagerDB>()->tryGetManager(id, data) ? data : nullptr;
  }
  static AdsTimerData& freeBoxTimer() {
    return *DBHelper::get<AdsTimerDB>()->getOrAdd(static_cast<int>(eAdsSystem::FreeManagerBox));
  }
  // The shop id is appended to the button prefix: id 2 with "ShopBoxGachaButton" reads a child
  // label of "ShopBoxGachaButton2".
  std::string boxText(int shopId, std::string_view button, std::string_view label) const {
    return childText(std::string(button) + std::to_string(shopId), label, "UIShopWindow");
  }
};

TEST_F(UIShopManagerBoxPanelTest, PricesReadInUnitsForHeartsAndSeparatedForGemsAndAnAdBoxShowsOnlyItsAdButton) {
  openShop();
  // Hearts are shortened by thousands: this box takes 1,500 hearts in the purchase test and reads
  // "1.5 A", while 1,500 gems on entry 3 keep every digit.
  EXPECT_EQ(boxText(2, "ShopBoxGachaButton", "TextPrice"), "1.5 A");
  EXPECT_EQ(boxText(2, "ShopBoxGacha2Button", "TextPrice"), "13.5 A");
  EXPECT_EQ(boxText(3, "ShopBoxGachaButton", "TextPrice"), "1,500");
  EXPECT_EQ(boxText(3, "ShopBoxGachaButton", "TextCount"), "x2");
  EXPECT_EQ(boxText(3, "ShopBoxGacha2Button", "TextCount"), "x10");
  // The two kinds of button exclude each other: entry 2 hides its ad button, and entry 1 hides
  // both purchase buttons.
  EXPECT_FALSE(shown("ShopBoxAdsGachaButton2", "UIShopWindow"));
  EXPECT_TRUE(shown("ShopBoxAdsGachaButton1", "UIShopWindow"));
  EXPECT_FALSE(shown("ShopBoxGachaButton1", "UIShopWindow"));
  EXPECT_FALSE(shown("ShopBoxGacha2Button1", "UIShopWindow"));
  EXPECT_EQ(boxText(1, "ShopBoxAdsGachaButton", "TextAdsRemainTime"), "Free");
  EXPECT_FALSE(shown("ImgAdsIcon", "UIShopWindow"));  // no free box taken yet
}

// Balances before and after one purchase. Both boxes cost 1,500: 1,600 gems leave 100, and 2,000
// hearts leave 500.
struct PurchaseCase {
  const char* name;
  const char* button;
  int gems;
  int hearts;
  // Scripted ad result. The heart case uses false and still expects both cards and the full
  // charge, so a failed ad must not cancel a paid purchase.
  bool adWatched;
  int gemsAfter;
  int heartsAfter;
  const char* goods;
  std::vector<int> adsAsked;
};

class UIShopManagerBoxPurchaseTest : public UIShopManagerBoxPanelTest,
                                     public ::testing::WithParamInterface<PurchaseCase> {};

// Each purchase draws manager 1005 twice: new with the first card, one more with the second.
TEST_P(UIShopManagerBoxPurchaseTest, AConfirmedPurchaseDrawsChargesRecordsAndOpensTheBoxOpening) {
  const PurchaseCase& c = GetParam();
  user().setGem(c.gems);
  playData().setHeart(BigInteger(c.hearts));
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{c.adWatched});
  openShop();
  ASSERT_TRUE(tapButton(c.button));
  frames(8);
  ASSERT_EQ(lastWindow(), "UIBoxConfirmWindow");
  EXPECT_EQ(text("TextDesc", "UIBoxConfirmWindow"), "Buy 2 boxes?");
  EXPECT_EQ(text("TextTitle", "UIBoxConfirmWindow"), "Manager Box");
  EXPECT_EQ(user().gem(), c.gems);  // nothing before the confirm
  ASSERT_TRUE(tapButton("BoxConfirmConfirmButton"));
  // No frames() call separates the confirm tap from these checks: charge, record and analytics are
  // due at once, before the opening window is waited for.
  EXPECT_EQ(user().gem(), c.gemsAfter);
  EXPECT_EQ(playData().heart(), BigInteger(c.heartsAfter));
  ManagerData* drawn = managerRecord(1005);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->amount(), 2);
  // The whole list is compared, so order counts: one line for each card, even when both are the
  // same manager, then the purchase.
  EXPECT_EQ(analytics, (Lines{"Manager_Card_Count|Manager_Stall|Manager_Id_1005",
                              "Manager_Card_Count|Manager_Stall|Manager_Id_1005",
                              std::string("Shop_Buy|Goods|") + c.goods}));
  EXPECT_EQ(GameAdsManager::testRequests(), c.adsAsked);
  frames(8);
  ASSERT_EQ(lastWindow(), "UIManagerGachaWindow");
  // Only the first card was new: the new-manager panel comes once.
  int presented = 0;
  // One tap opens one card, and the frames let its reveal play. If the info panel comes up, it is
  // tapped away before the next card.
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(tapButton("ManagerGachaOpenButton"));
    frames(50);
    if (shown("ManagerGachaInfoPanelButton", "UIManagerGachaWindow")) {
      ++presented;
      ASSERT_TRUE(tapButton("ManagerGachaInfoPanelButton"));
      frames(10);
    }
  }
  EXPECT_EQ(presented, 1);
  EXPECT_TRUE(finishOpening());
  EXPECT_EQ(lastWindow(), "UIShopWindow");
}

// The lambda makes the case name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Purchases, UIShopManagerBoxPurchaseTest,
    ::testing::Values(PurchaseCase{"gems", "ShopBoxGachaButton3", 1600, 0, true, 100, 0, "Goods_Id_24", {}},
                      PurchaseCase{"hearts_ad_fails", "ShopBoxGachaButton2", 0, 2000, false, 0, 500, "Goods_Id_22",
                                   {static_cast<int>(eAdsSystem::HeartManagerBox)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both balances start one below the price of 1,500, the tightest case that must be refused.
TEST_F(UIShopManagerBoxPanelTest, TooFewGemsOrHeartsOnlyToastAndTheCloseOfTheQuestionBuysNothing) {
  user().setGem(1499);
  playData().setHeart(BigInteger(1499));
  openShop();
  ASSERT_TRUE(tapButton("ShopBoxGachaButton3"));
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "Not enough Gem");
  // The wait lets the first toast close, so the next text read belongs to the second tap.
  seconds(2.0f);
  ASSERT_TRUE(tapButton("ShopBoxGachaButton2"));
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "Not enough Heart");
  seconds(2.0f);
  // Exactly the price is enough: the question now opens instead of the toast.
  playData().setHeart(BigInteger(1500));
  ASSERT_TRUE(tapButton("ShopBoxGachaButton2"));
  frames(8);
  ASSERT_TRUE(tapButton("BoxConfirmCloseButton"));
  frames(8);
  EXPECT_EQ(user().gem(), 1499);
  EXPECT_EQ(playData().heart(), BigInteger(1500));
  EXPECT_EQ(managerRecord(1005), nullptr);
  EXPECT_EQ(lastWindow(), "UIShopWindow");
}

TEST_F(UIShopManagerBoxPanelTest, TheFirstAdDrawIsFreeAndLaterOnesNeedAWatchedAdAfterTheCoolDown) {
  openShop();
  ASSERT_TRUE(tapButton("ShopBoxAdsGachaButton1"));
  EXPECT_TRUE(user().isRewardedFreeManagerBox());
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{});
  // The free first draw leaves the timer done, so no cool-down starts and the next tap can ask for
  // an ad at once.
  EXPECT_TRUE(freeBoxTimer().isScheduleDone());
  EXPECT_TRUE(shown("ImgAdsIcon", "UIShopWindow"));
  frames(8);
  ASSERT_EQ(lastWindow(), "UIManagerGachaWindow");
  ASSERT_TRUE(finishOpening());
  ASSERT_EQ(lastWindow(), "UIShopWindow");

  // An ad that was not watched is requested but costs nothing: the timer stays done and no opening
  // window appears.
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{false});
  ASSERT_TRUE(tapButton("ShopBoxAdsGachaButton1"));
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{2});
  EXPECT_TRUE(freeBoxTimer().isScheduleDone());
  EXPECT_EQ(lastWindow(), "UIShopWindow");

  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{true});
  analytics.clear();
  ASSERT_TRUE(tapButton("ShopBoxAdsGachaButton1"));
  EXPECT_FALSE(freeBoxTimer().isScheduleDone());
  EXPECT_EQ(analytics.back(), "AdsSystem|AD_Common|AD_ManagerBox");
  frames(8);
  ASSERT_EQ(lastWindow(), "UIManagerGachaWindow");
  ASSERT_TRUE(finishOpening());
  // Only "0:09:5" is compared, which accepts 9:50 to 9:59 and so tolerates the seconds spent in
  // the opening.
  EXPECT_EQ(boxText(1, "ShopBoxAdsGachaButton", "TextAdsRemainTime").substr(0, 6), "0:09:5");

  // Cooling down: a tap only sounds.
  clearCaptures();
  // The request list no longer holds the ad watched before, so an empty list below proves that
  // this tap asked for none.
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{true});
  ASSERT_TRUE(tapButton("ShopBoxAdsGachaButton1"));
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{});
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
}

TEST_F(UIShopManagerBoxPanelTest, TheChancesWindowListsEachGradeWithUpToThreeDecimals) {
  openShop();
  ASSERT_TRUE(tapButton("ShopBoxProbabilityButton1"));
  frames(8);
  ASSERT_EQ(lastWindow(), "UIManagerBoxWindow");
  Lines lines;
  engine::GameObject* list = find("Lines", "UIManagerBoxWindow");
  ASSERT_NE(list, nullptr);
  // Rows are read in child order, so the order of grades is tested too. Trailing zeros are
  // dropped, as in "10%", and the three chances add up to 100.
  for (engine::Transform* line : list->transform()->children()) {
    lines.push_back(line->find("TextDesc")->gameObject()->getComponent<engine::Text>()->text() + " " +
                    line->find("TextProbability")->gameObject()->getComponent<engine::Text>()->text());
  }
  EXPECT_EQ(lines, (Lines{"Common 12.5%", "Rare 10%", "Legendary 77.5%"}));
  ASSERT_TRUE(tapButton("ManagerBoxCloseButton"));
  frames(8);
  EXPECT_EQ(lastWindow(), "UIShopWindow");
}

}  // namespace
}  // namespace screens_test
