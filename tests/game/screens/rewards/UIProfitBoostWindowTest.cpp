/*
 * Checks that the profit boost window lists the current field's boosters in order and that a
 * watched ad starts one of them. The window is opened in SetUp by the main window's booster
 * button, and items are found by their booster number. Each tap is followed from the ad answer to
 * the booster record, the raised events and the item's switch from ad button to countdown.
 */
#include "game/screens/rewards/UIProfitBoostWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/ads/GameAdsManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/BoosterData.h"
#include "tests/game/screens/rewards/RewardWindowsFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The profit boost window opened by the main window's booster button. The fixture's field 1
// holds the boosters 1 (gold, 30 minutes), 2 (fishing), 3 (couriers) and 4 (cars, 15
// minutes, sorted first); booster 5 is field 2's.
class UIProfitBoostWindowTest : public RewardWindowsFixture {
 protected:
  void SetUp() override {
    RewardWindowsFixture::SetUp();
    // A failed assertion in SetUp keeps the test body from running, so the tests can rely on the
    // window being open.
    ASSERT_TRUE(tapButton("MainBoosterButton"));
    frames(8);
    ASSERT_TRUE(isOpen("UIProfitBoostWindow"));
    clearCaptures();
  }

  // Names of the visible items in child order, which is the order of the list; hidden children are
  // skipped.
  std::vector<std::string> items() const {
    std::vector<std::string> names;
    if (engine::GameObject* list = find("BoosterList", "UIProfitBoostWindow")) {
      for (engine::Transform* child : list->transform()->children()) {
        if (child->gameObject()->activeSelf()) names.push_back(child->gameObject()->name());
      }
    }
    return names;
  }
  // A label of a booster's item.
  std::string itemText(int boosterId, const char* label) const {
    engine::GameObject* item = find("BoosterItem" + std::to_string(boosterId), "UIProfitBoostWindow");
    engine::Transform* found = item ? item->transform()->find(label) : nullptr;
    // The countdown's label sits beneath the remaining-time button and not directly in the item,
    // so that path is tried second.
    if (!found) found = item ? item->transform()->find(std::string("RemainTimeButton/") + label) : nullptr;
    return found ? found->gameObject()->getComponent<engine::Text>()->text() : "<none>";
  }
  bool adsOffered(int boosterId) const {
    return shown("BoosterAdsButton" + std::to_string(boosterId), "UIProfitBoostWindow");
  }
  bool counting(int boosterId) const {
    engine::GameObject* item = find("BoosterItem" + std::to_string(boosterId), "UIProfitBoostWindow");
    engine::Transform* remain = item ? item->transform()->find("RemainTimeButton") : nullptr;
    // Takes the parents into account too: the countdown counts as shown only if nothing above it
    // is hidden.
    return remain && remain->gameObject()->activeInHierarchy();
  }
  // "M:SS" as seconds; -1 for anything else.
  static int secondsShown(const std::string& text) {
    const auto colon = text.find(':');
    // Exactly two characters must follow the first colon. "29:59" gives 29 x 60 + 59 = 1,799,
    // while a text with hours such as "1:02:03" gives -1.
    if (colon == std::string::npos || text.size() != colon + 3) return -1;
    return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
  }
  // Asks the booster record and not the window, so the effect and its display are checked
  // separately.
  static bool running(int boosterId) { return !DBHelper::get<BoosterDB>()->get(boosterId)->isScheduleDone(); }
  bool raised(const char* event) const { return std::find(bus().begin(), bus().end(), event) != bus().end(); }
};

TEST_F(UIProfitBoostWindowTest, ListsTheFieldsBoostersBySortOrderWithTheirTimes) {
  // Booster 4 leads by its sort order and not by its number, and booster 5 is absent because it
  // belongs to another field.
  EXPECT_EQ(items(), (Lines{"BoosterItem4", "BoosterItem1", "BoosterItem2", "BoosterItem3"}));
  EXPECT_EQ(itemText(1, "TextHoldingTime"), "30 min");
  EXPECT_EQ(itemText(4, "TextHoldingTime"), "15 min");
  EXPECT_EQ(itemText(2, "TextDesc"), "Quick fishing");
  for (int id : {1, 2, 3, 4}) {
    EXPECT_TRUE(adsOffered(id)) << id;
    EXPECT_FALSE(counting(id)) << id;
  }
}

TEST_F(UIProfitBoostWindowTest, AWatchedAdStartsTheBoosterAndItsCountdown) {
  struct Case {
    const char* name;
    int boosterId;
    const char* analytics;
    bool profitChanges;
    int seconds;  // the running time
  };
  // Only the gold and car boosters change the profit per minute, so only they must raise its
  // refresh. Fishing and couriers share one ad report.
  const Case cases[] = {
      {"gold", 1, "AdsSystem|AD_Common|AD_Gold_X2_Booster", true, 1800},
      {"fishing", 2, "AdsSystem|AD_Common|AD_Fishing_Spot", false, 1800},
      {"couriers", 3, "AdsSystem|AD_Common|AD_Fishing_Spot", false, 1800},
      {"cars", 4, "AdsSystem|AD_Common|AD_Car", true, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boosters started in earlier passes keep running, so events and reports are emptied to
    // leave only this pass's own.
    clearCaptures();
    analytics.clear();
    ASSERT_TRUE(tapButton("BoosterAdsButton" + std::to_string(c.boosterId)));
    EXPECT_TRUE(running(c.boosterId));
    EXPECT_EQ(analytics, Lines{c.analytics});
    EXPECT_EQ(raised("RefreshProfitPerMinute"), c.profitChanges);
    EXPECT_TRUE(raised("RefreshNotifyMark"));
    EXPECT_TRUE(raised("RefreshBoosterAnimation"));
    EXPECT_FALSE(adsOffered(c.boosterId));
    EXPECT_TRUE(counting(c.boosterId));
    // The countdown text is read after a frame has passed, once the item has had a chance to
    // update it.
    frame();
    // A frame into the run: the whole running time, or a second less.
    const int shown = secondsShown(itemText(c.boosterId, "TextRemainTime"));
    EXPECT_LE(shown, c.seconds);
    EXPECT_GE(shown, c.seconds - 1);
  }
  // This runs 61 seconds at 32 frames each, on top of the few frames of the loop. Of 1,800 seconds
  // 1,739 or 1,738 remain, depending on how the started second is shown. Crossing a full minute
  // also tests the minutes part.
  frames(61 * 32);
  const int shown = secondsShown(itemText(1, "TextRemainTime"));
  EXPECT_LE(shown, 1800 - 61);
  EXPECT_GE(shown, 1800 - 62);
}

TEST_F(UIProfitBoostWindowTest, AFailedAdChangesNothing) {
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{false});
  ASSERT_TRUE(tapButton("BoosterAdsButton1"));
  // Two frames give a late start the chance to show before the booster is checked.
  frames(2);
  EXPECT_FALSE(running(1));
  EXPECT_TRUE(adsOffered(1));
  EXPECT_TRUE(analytics.empty());
  EXPECT_FALSE(raised("RefreshBoosterAnimation"));
}

}  // namespace
}  // namespace screens_test
