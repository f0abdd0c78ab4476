/*
 * Exercises the quest bar of the main window by tapping it: a reached quest is claimed and the
 * line moves on, while an unreached one leads to the place or window where it is done. Records are
 * put in place before the window opens where its first drawing matters. Tests that compare sounds
 * clear the captures first, so that only the taps under test are counted. A claim is checked
 * straight after the tap, but toasts, flights and the windows at their end need frames to pass.
 */
#include "game/screens/main/UILinearQuestPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/field/root/CoreGame.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UILinearQuestPanelTest : public MainScreenFixture {
 protected:
  LinearQuestData& line() { return *db<LinearQuestDB>(eDB::LinearQuest).getData(1); }
  int notifyMarkRaises() const { return static_cast<int>(std::count(bus().begin(), bus().end(), "RefreshNotifyMark")); }
  // Taps the quest and lets a flight it starts end: where the camera was sent, or none when
  // it did not fly; the sounds and windows of the tap are kept for the test.
  std::optional<engine::Vector3> tapQuestAndFly() {
    // The start position is kept so that a flight which ends where it began fails instead of
    // passing as a result.
    const engine::Vector3 before = cameraLooksAt();
    EXPECT_TRUE(tapButton("MainQuestInfoButton"));
    // Read before any frame runs, because the forced move is over by the end of the 40 frames and
    // would no longer show.
    const bool flying = startHarbour().cameraController()->cameraMode() == eCameraMode::ForceMove;
    frames(40);
    if (!flying) return std::nullopt;
    const engine::Vector3 target = cameraLooksAt();
    EXPECT_NE(target, before);
    // Rounded to whole units so that the end of the flight can be compared exactly with a target
    // given in whole numbers.
    return engine::Vector3(std::round(target.x), std::round(target.y), std::round(target.z));
  }
};

TEST_F(UILinearQuestPanelTest, AReachedQuestIsClaimedOnceWithItsToastAndSoundAndTheNextQuestShows) {
  startHarbour();
  // Bought before the window opens, so the bar is first drawn with the quest reached; no refresh
  // event is needed here.
  spot(101);  // quest 1: buy fishing spot 101, 100 gold
  openMain();
  EXPECT_TRUE(shown("CompleteIcon"));
  EXPECT_TRUE(shown("CompleteBg"));
  EXPECT_EQ(text("TextReward"), "100");
  clearCaptures();

  ASSERT_TRUE(tapButton("MainQuestInfoButton"));
  EXPECT_EQ(play().gold(), 200) << "the field's 100 and the reward";
  EXPECT_EQ(line().questId, 2);
  EXPECT_EQ(notifyMarkRaises(), 2) << "the gold change's (All) and the claim's (LinearQuest)";
  EXPECT_EQ(sounds(), Lines{"fx_mission_complete"});
  frames(8);
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "+100 gold");
  EXPECT_FALSE(shown("CompleteIcon")) << "quest 2, buy stall 301, is not reached";
  EXPECT_EQ(text("TextReward"), "5");
  pressBack();  // the toast
  frames(8);

  clearCaptures();
  EXPECT_EQ(tapQuestAndFly(), dockAt) << "a buy quest leads to the dock";
  EXPECT_EQ(play().gold(), 200) << "nothing is granted twice";
  EXPECT_EQ(line().questId, 2);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_sub"});
}

TEST_F(UILinearQuestPanelTest, AGemRewardIsAnIntAndTheLastClaimEndsTheLineAndHidesTheBar) {
  // Jumps straight to the last quest; adding prestige 2 then makes it reached, so a single tap
  // ends the line.
  line().questId = 5;  // open prestige 2, 20 gems; the last of the line
  db<PrestigeDB>(eDB::Prestige).add(2);
  openMain();
  ASSERT_TRUE(shown("QuestPanel"));
  EXPECT_EQ(text("TextReward"), "20");
  ASSERT_TRUE(tapButton("MainQuestInfoButton"));
  EXPECT_EQ(db<UserDB>(eDB::User).gem(), 20);
  EXPECT_TRUE(line().isEnd);
  EXPECT_FALSE(shown("QuestPanel"));
  frames(8);
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "+20 gems");
}

TEST_F(UILinearQuestPanelTest, AnEndedLineHidesTheBarFromTheStart) {
  line().isEnd = true;
  openMain();
  EXPECT_FALSE(shown("QuestPanel"));
  EXPECT_FALSE(shown("MainQuestInfoButton"));
}

constexpr engine::Vector3 kSpotSign{-30.0f, 0.0f, 5.0f};
constexpr engine::Vector3 kStallSign{40.0f, 0.0f, -5.0f};

// One unreached quest and what a tap on it should cause. An empty target means that the camera
// must not fly, and the sounds are listed in the order they are heard.
struct LeadCase {
  const char* name;
  int questId;
  std::optional<engine::Vector3> target;
  const char* window;  // opened when the flight ends; null for none
  std::vector<std::string> sounds;
};

// Makes GoogleTest print the case name in its messages instead of the raw bytes of the struct.
void PrintTo(const LeadCase& c, std::ostream* out) { *out << c.name; }

// The parameter comes in through WithParamInterface because the base fixture is already a test
// class, and its helpers are needed here too.
class UILinearQuestLeadTest : public UILinearQuestPanelTest, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(UILinearQuestLeadTest, AQuestNotReachedLeadsTheCameraToItsPlaceAndOpensItsWindowOnArrival) {
  const LeadCase& c = GetParam();
  addFishingSpot(101, kSpotSign);
  addStall(302, kStallSign);
  line().questId = c.questId;
  openMain();
  clearCaptures();
  ASSERT_TRUE(tapButton("MainQuestInfoButton"));
  // The mode must be read right after the tap, while the flight is still under way.
  EXPECT_EQ(startHarbour().cameraController()->cameraMode() == eCameraMode::ForceMove, c.target.has_value());
  // The one window is the main window. After the flight the count is 2 when the quest has a window
  // of its own.
  EXPECT_EQ(manager->windowCount(), 1) << "nothing opens on the way";
  frames(40);
  const engine::Vector3 target = cameraLooksAt();
  if (c.target) {
    EXPECT_EQ(engine::Vector3(std::round(target.x), std::round(target.y), std::round(target.z)), *c.target);
  }
  EXPECT_EQ(sounds(), c.sounds);
  EXPECT_EQ(manager->windowCount(), c.window ? 2 : 1);
  if (c.window) {
    EXPECT_TRUE(manager->existWindow(c.window));
  }
}

// Quest 12 concerns a delivery but shares the stall's sign and window with quest 11. Quest 4 has
// no place to go to, so only the tap's sound is expected.
const LeadCase kLeads[] = {
    {"FishingSpotVolumeLevel", 3, kSpotSign, "UIFishingSpotWindow", {"fx_ui_btn_sub", "fx_ui_btn_fishing"}},
    {"StallProcessLevel", 11, kStallSign, "UIStallWindow", {"fx_ui_btn_sub", "fx_ui_btn_stall"}},
    {"DeliveryMoveLevelLeadsToItsStall", 12, kStallSign, "UIStallWindow", {"fx_ui_btn_sub", "fx_ui_btn_stall"}},
    {"GoldGet", 4, std::nullopt, nullptr, {"fx_ui_btn_sub"}},
};
// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Quests, UILinearQuestLeadTest, ::testing::ValuesIn(kLeads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UILinearQuestPanelTest, ADecoBuyQuestNotReachedOpensTheDecorationWindowWithoutAFlight) {
  startHarbour();
  line().questId = 13;  // buy decoration 401
  openMain();
  clearCaptures();
  EXPECT_EQ(tapQuestAndFly(), std::nullopt);
  EXPECT_NE(manager->getWindow<Tamlib::UIWindow>("UIDecoWindow"), nullptr);
  // The window's sound comes before the tap's here, the reverse of the flight cases, where the
  // window opens only on arrival.
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_deco", "fx_ui_btn_sub"}));
}

TEST_F(UILinearQuestPanelTest, TheShowQuestButtonShowsAndHidesTheQuestAndOnlyMatchingEventsRefreshIt) {
  openMain();
  clearCaptures();
  ASSERT_TRUE(tapButton("MainQuestShowButton"));
  EXPECT_FALSE(shown("MainQuestInfoButton"));
  ASSERT_TRUE(tapButton("MainQuestShowButton"));
  EXPECT_TRUE(shown("MainQuestInfoButton"));
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_main", "fx_ui_btn_main"}));

  // Quest 1 is bought with spot 101: a record change that raises no quest event leaves the
  // bar as it was; the upgrade's own quest type does not match either.
  spot(101);
  play().increaseGold(1);  // GoldGet: another quest type
  EXPECT_FALSE(shown("CompleteIcon"));
  // No record changes at this point: the bought spot already satisfies quest 1, and the event with
  // the matching type is what makes the bar look again.
  Tamlib::Events::EventManagerEx::Invoke(Tamlib::Events::EventManager::Allocate<UIRefreshLinearQuestEvent>()->Config(
      eUIEvent::RefreshLinearQuest, eQuestType::FishingSpotBuyByType));
  EXPECT_TRUE(shown("CompleteIcon"));
}

}  // namespace
}  // namespace screens_test
