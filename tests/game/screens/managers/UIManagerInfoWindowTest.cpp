/*
 * Drives the manager catalogue and the info window opened from it by taps, then checks the texts,
 * sounds, events and player records that result. A test first gives the player managers and
 * hearts, then opens the windows and steps frames until they can be used. The catalogue stays open
 * under the info window and both can show the same manager, so cards are read by window name.
 * Sounds, analytics and events pile up until cleared; openInfo() ends by clearing them, so what a
 * test reads afterwards comes from its own steps.
 */
#include "game/screens/managers/UIManagerInfoWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/GamePoolManager.h"
#include "framework/data/PoolSettings.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/CorePlayData.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/managers/UIManagerInfoWindowCreateData.h"
#include "tests/game/screens/managers/ManagerScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view Catalog = "UIManagerCatalogWindow";
constexpr std::string_view Info = "UIManagerInfoWindow";

// The fixture's managers: fishing spot 1001 (sort 1) and 1004 (sort 4), stall 1002 and 1005,
// delivery 1003 and 1006. Level 1 of each needs 2 cards and 10 hearts; 1001's level 2 is its
// last; 1004 goes on to level 31, a card and a heart a level.
class UIManagerInfoWindowTest : public ManagerScreenFixture {
 protected:
  void SetUp() override {
    ManagerScreenFixture::SetUp();
    openMain();
  }
  void TearDown() override {
    // The table pools are static and outlive a test. Resetting them here rather than at the end of
    // the pool test also covers a run that a failed ASSERT cut short.
    Tamlib::GamePoolManager::setTablePools(nullptr);
    ManagerScreenFixture::TearDown();
  }

  void openCatalog() {
    ASSERT_TRUE(tapButton("MainManagerCatalogButton"));
    // Steps past the window's opening, so that the taps that follow find it ready.
    frames(8);
  }

  // From the catalogue, the way the player gets there.
  void openInfo(int managerId) {
    openCatalog();
    UIManagerLayoutGroupItem* item = card(Catalog, managerId);
    // Guards the dereference below. A failed ASSERT returns from this helper alone; the calling
    // test goes on.
    ASSERT_NE(item, nullptr);
    tapCard(*item);
    frames(8);
    ASSERT_NE(manager->getWindow<UIManagerInfoWindow>(Info), nullptr);
    clearCaptures();
    clearEvents();
  }

  // at(0) throws when the window has no active card, so a missing card ends the test with an
  // exception. The reference is to the item itself and not into the temporary vector, so it holds
  // for as long as the window keeps that card.
  UIManagerLayoutGroupItem& infoCard() { return *cards(Info).at(0); }

  // Keeps the order of the cards, so a comparison with the result checks the sorting as well as
  // the members.
  static std::vector<int> ids(const std::vector<UIManagerLayoutGroupItem*>& items) {
    std::vector<int> result;
    for (const auto* item : items) result.push_back(item->managerId());
    return result;
  }
};

TEST_F(UIManagerInfoWindowTest, TheCatalogueListsAKindInSortOrderAndShowsManagersNotHeldAsNotOpen) {
  own(1004, 1);
  openCatalog();
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_manager"});
  EXPECT_EQ(tutorialRuns, std::vector<int>{3001});
  // Only 1004 is held, yet 1001 comes first: holding a manager does not move it up the list.
  EXPECT_EQ(ids(cards(Catalog)), (std::vector<int>{1001, 1004}));

  const UIManagerLayoutGroupItem& notHeld = *card(Catalog, 1001);
  EXPECT_EQ(cardText(notHeld, "TextLevel"), "1");
  // The last level of a held manager also reads "0/0", but with a full gauge. The gauge is what
  // tells the two apart, so it is checked along with the text.
  EXPECT_EQ(cardText(notHeld, "TextAmount"), "0/0");
  EXPECT_EQ(gauge(notHeld), 0.0f);
  EXPECT_TRUE(cardShows(notHeld, "ObjNotOpenPanel")) << "Catalog mode";
  EXPECT_FALSE(cardShows(notHeld, "ObjUpgradeArrow"));
  const UIManagerLayoutGroupItem& held = *card(Catalog, 1004);
  // One spare card of the two that level 1 needs: 1 / 2 fills the gauge to 0.5.
  EXPECT_EQ(cardText(held, "TextAmount"), "1/2");
  EXPECT_EQ(gauge(held), 0.5f);
  EXPECT_FALSE(cardShows(held, "ObjNotOpenPanel"));

  ASSERT_TRUE(tapButton("ManagerCatalogTabStall"));
  EXPECT_EQ(ids(cards(Catalog)), (std::vector<int>{1002, 1005}));
  ASSERT_TRUE(tapButton("ManagerCatalogTabDelivery"));
  EXPECT_EQ(ids(cards(Catalog)), (std::vector<int>{1003, 1006}));

  // The info window's own card is a bare one: a manager not held shows no not-open panel
  // there, and the window offers the shop instead of a level-up.
  ASSERT_TRUE(tapButton("ManagerCatalogTabFishingSpot"));
  // Drops the sounds of the tab taps, so that the check below sees the card tap's alone.
  clearCaptures();
  tapCard(*card(Catalog, 1001));
  frames(8);
  ASSERT_NE(manager->getWindow<UIManagerInfoWindow>(Info), nullptr);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
  EXPECT_EQ(text("TextName", Info), "Manager 1");
  EXPECT_EQ(text("TextGrade", Info), "Common");
  EXPECT_EQ(text("TextType", Info), "Fishing Spot");
  EXPECT_EQ(cardText(infoCard(), "TextLevel"), "1");
  EXPECT_FALSE(cardShows(infoCard(), "ObjNotOpenPanel")) << "mode None";
  EXPECT_TRUE(shown("ManagerInfoGoToShop", Info));
  EXPECT_FALSE(shown("ManagerInfoUpgradeButton", Info));
  EXPECT_EQ(text("TextAbility", Info), "Ship Amount Up") << "the first level's lines";

  ASSERT_TRUE(tapButton("ManagerInfoGoToShop"));
  frames(8);
  ASSERT_NE(manager->getWindow<Tamlib::UIWindow>("UIShopWindow"), nullptr);
  pressBack();  // the shop first
  frames(8);
  // With the shop gone the key reaches the info window. The catalogue beneath takes a press of its
  // own, so it is still open at the end.
  pressBack();
  frames(8);
  EXPECT_EQ(manager->getWindow<UIManagerInfoWindow>(Info), nullptr);
  EXPECT_NE(manager->getWindow<Tamlib::UIWindow>(Catalog), nullptr);
}

TEST_F(UIManagerInfoWindowTest, ALevelUpTakesCardsAndHeartsRaisesTheManagerEventsInOrderAndRedrawsTheCards) {
  ManagerData& held = own(1001, 2);
  // The two cards are exactly the price, and the hearts leave 15 - 10 = 5, so the balances below
  // show that both parts were paid once.
  play().setHeart(BigInteger(15));
  openInfo(1001);
  EXPECT_TRUE(cardShows(*card(Catalog, 1001), "ObjUpgradeArrow"));
  EXPECT_EQ(text("TextNeedCardCount", Info), "2/2");
  EXPECT_EQ(text("TextNeedHeartCount", Info), "10");
  ASSERT_TRUE(interactable("ManagerInfoUpgradeButton", Info));
  EXPECT_TRUE(shown("TextNextAbilityValue", Info));
  EXPECT_EQ(text("TextNextAbilityValue", Info), "10.0%") << "level 2's value beside level 1's line";

  ASSERT_TRUE(tapButton("ManagerInfoUpgradeButton"));
  // The level-up changes the player's record in place, so it can be read through the reference
  // taken before the tap.
  EXPECT_EQ(held.managerAbilityId, 12);
  EXPECT_EQ(held.amount(), 0);
  EXPECT_EQ(play().heart(), BigInteger(5));
  // The whole list is compared: an extra raise, a missing one or another order fails.
  EXPECT_EQ(events(), (Lines{"RefreshManagerCard(1001)", "RefreshAllContentStatus", "RefreshSlotPanel",
                             "SelectManagerCard(1001)"}));
  EXPECT_EQ(analytics, Lines{"Manager_Card_Lv|Manager_Card_Lv2|Manager_Id_1001"});
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_upgrade"});

  // The last level needs no cards: with none held either, a full gauge (never 0 / 0), no
  // arrow, a level-up button shown but not interactable.
  for (UIManagerLayoutGroupItem* item : {card(Catalog, 1001), &infoCard()}) {
    // The catalogue's card lies under the info window and was not opened again, so its new level
    // shows that the level-up redrew it too.
    EXPECT_EQ(cardText(*item, "TextLevel"), "2");
    EXPECT_EQ(cardText(*item, "TextAmount"), "0/0");
    EXPECT_EQ(gauge(*item), 1.0f);
    EXPECT_FALSE(cardShows(*item, "ObjUpgradeArrow"));
  }
  EXPECT_TRUE(shown("ManagerInfoUpgradeButton", Info));
  EXPECT_FALSE(interactable("ManagerInfoUpgradeButton", Info));
  EXPECT_FALSE(shown("TextNextAbilityValue", Info)) << "no next level to show";

  clearCaptures();
  clearEvents();
  // The tap's result is not asserted, since the button is not interactable; what counts is that
  // the record, events and sounds stay as they were.
  tapButton("ManagerInfoUpgradeButton");
  EXPECT_EQ(held.managerAbilityId, 12);
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(sounds().empty());
}

TEST_F(UIManagerInfoWindowTest, ALevelUpShortOfCardsOrHeartsDoesNothing) {
  struct Case {
    const char* name;
    int cards;
    int hearts;
  };
  // Each case is short by one in a single currency and has exactly enough of the other: 1 of 2
  // cards with 10 hearts, then 2 cards with 9 of 10 hearts.
  for (const Case& c : {Case{"one card short", 1, 10}, Case{"one heart short", 2, 9}}) {
    SCOPED_TRACE(c.name);
    ManagerData& held = own(1004, 0);
    // Sets the count outright, so the second round does not depend on what own() does with a
    // manager already held from the first.
    held.setAmount(c.cards);
    play().setHeart(BigInteger(c.hearts));
    openInfo(1004);
    EXPECT_FALSE(cardShows(*card(Catalog, 1004), "ObjUpgradeArrow"));
    EXPECT_FALSE(interactable("ManagerInfoUpgradeButton", Info));
    tapButton("ManagerInfoUpgradeButton");
    EXPECT_EQ(held.managerAbilityId, 41);
    EXPECT_EQ(held.amount(), c.cards);
    EXPECT_EQ(play().heart(), BigInteger(c.hearts));
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(analytics.empty());
    // Closes the info window and then the catalogue, because the next round starts from the main
    // screen's button.
    pressBack();
    frames(8);
    pressBack();
    frames(8);
  }
}

TEST_F(UIManagerInfoWindowTest, OnlyLevelUpsThatReachLevelsTwoTenTwentyAndThirtyAreLogged) {
  ManagerData& held = own(1004, 100);
  play().setHeart(BigInteger(100));
  openInfo(1004);
  // Thirty taps go from level 1 to level 31; the last two land on the final level and must change
  // nothing.
  for (int tap = 0; tap < 32; ++tap) tapButton("ManagerInfoUpgradeButton");
  EXPECT_EQ(held.managerAbilityId, 4231) << "level 31, the last";
  // The first step costs 2 cards and 10 hearts and the other 29 cost one of each, which leaves 69
  // cards and 61 hearts.
  EXPECT_EQ(held.amount(), 100 - 2 - 29);
  EXPECT_EQ(play().heart(), BigInteger(100 - 10 - 29));
  EXPECT_EQ(analytics, (Lines{"Manager_Card_Lv|Manager_Card_Lv2|Manager_Id_1004",
                              "Manager_Card_Lv|Manager_Card_Lv10|Manager_Id_1004",
                              "Manager_Card_Lv|Manager_Card_Lv20|Manager_Id_1004",
                              "Manager_Card_Lv|Manager_Card_Lv30|Manager_Id_1004"}));
  EXPECT_EQ(cardText(*card(Catalog, 1004), "TextLevel"), "31");
}

TEST_F(UIManagerInfoWindowTest, CatalogueCardsComeFromTheCardPoolAndGoBackToItWhenTheWindowCloses) {
  Tamlib::GamePoolManager::setTablePools([] {
    return std::vector<PoolSettings::Pool>{{"UI/Item/" + std::string(ePool::UIManagerLayoutGroupItem), 4, -1, true}};
  });
  Tamlib::GamePoolManager* pools = Tamlib::GamePoolManager::instance();
  // Has to come after the provider is set and before the catalogue opens, as the catalogue takes
  // its cards from the pool.
  pools->initialize();
  // The table entry carries the full path, while the pool is asked for by the last part of it.
  const std::string pool(ePool::UIManagerLayoutGroupItem);
  openCatalog();
  for (const UIManagerLayoutGroupItem* item : cards(Catalog)) {
    EXPECT_TRUE(item->isPoolObject());
    EXPECT_EQ(item->poolName(), pool);
  }
  EXPECT_EQ(pools->getPoolPopCount(pool), 2);
  ASSERT_TRUE(tapButton("ManagerCatalogTabStall"));
  EXPECT_EQ(pools->getPoolPopCount(pool), 2) << "another kind's cards are the same cards";
  EXPECT_EQ(ids(cards(Catalog)), (std::vector<int>{1002, 1005}));

  pressBack();
  frames(8);
  ASSERT_EQ(manager->getWindow<Tamlib::UIWindow>(Catalog), nullptr);
  // Both cards in use are back, so all four of the pool's items are parked again.
  EXPECT_EQ(pools->getPoolPopCount(pool), 0);
  EXPECT_EQ(pools->getPool(pool)->getParkedCount(), 4);
}

TEST_F(UIManagerInfoWindowTest, AsARewardsPreviewItShowsNeitherTheLevelUpNorTheWayToTheShop) {
  // Five cards and 100 hearts more than cover level 1's price of 2 and 10, so the missing level-up
  // button comes from hideUpgradeButton and not from a shortage.
  own(1004, 5);
  play().setHeart(BigInteger(100));
  // A reward list's button, as the package windows have one.
  ScreenTestWindow* rewards = openTestWindow(TestAWindowPath);
  rewards->action = [] {
    UIManagerInfoWindowCreateData info;
    info.managerId = 1004;
    info.hideUpgradeButton = true;
    WindowHelper::openManagerInfoWindow(info);
  };
  frames(8);
  ASSERT_TRUE(tapButton("TestAActionButton"));
  frames(8);
  ASSERT_NE(manager->getWindow<UIManagerInfoWindow>(Info), nullptr);
  EXPECT_EQ(text("TextName", Info), "Manager 4");
  EXPECT_FALSE(shown("ManagerInfoUpgradeButton", Info));
  EXPECT_FALSE(shown("ManagerInfoGoToShop", Info));
  EXPECT_TRUE(shown("TextNextAbilityValue", Info)) << "the lines are the catalogue's";
}

}  // namespace
}  // namespace screens_test
