/*
 * Drives the build-skip window from the player's side: a tap on the main window opens it for a
 * spot, stall or deco under construction, and the tests then read its labels, pay with gems or
 * watch an ad. A test first gives a record its remaining time and starts its schedule, then opens
 * the window, whose price and clock follow the time left. Stepping frames uses up build time, so
 * the frame counts in the helpers are part of the expected numbers. Results are checked in the
 * records, the gem count, the captured analytics and sounds, and the window manager.
 */
#include "game/screens/content/UIBuildSkipWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AndroidBridge.h"
#include "engine/services/ads/AdService.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/consent/Ump.h"
#include "game/data/ads/GameAdsManager.h"
#include "engine/ui/Text.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/timers/Schedule.h"
#include "game/screens/content/UIBuildSkipWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/shop/UIShopWindow.h"
#include "game/screens/widgets/UIShopTab.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The fixture's rows: spot 101 (1 gem a minute left), spot 102 (2 gems a minute left, 30 s off an ad, fish 2), stall 302
// (2 gems), deco 402 (1 gem, no fish); a minute per price step. The build placements of
// stalls (5) and decorations (6) are switched off there: only the spot's (4) shows an ad.
class UIBuildSkipWindowTest : public ScreenFixture {
 protected:
  // The main window is up before any build starts, so a build's time runs only from the
  // tap that opens the window.
  void SetUp() override {
    ScreenFixture::SetUp();
    main = openMainWindow();
  }

  // Taps the main window's button, which opens the build-skip window for that building,
  // and steps past its opening.
  UIBuildSkipWindow* openSkip(eFieldContent type, int typeId) {
    // Both values are captured by copy: the action runs at the tap and stays set on the main
    // window after this function returns.
    main->action = [type, typeId] {
      UIBuildSkipWindowCreateData data;
      data.type = type;
      data.typeId = typeId;
      WindowHelper::openBuildSkipWindow(data);
    };
    EXPECT_TRUE(tapButton("MainActionButton"));
    // The tap steps one frame and these eight more, so a build set to 2700.5 s has about 2700.2 s
    // left when a test first reads the window.
    frames(8);
    // Drops the sound of the opening tap, so a test's captures begin with its own next tap.
    clearCaptures();
    return skipWindow();
  }

  UIBuildSkipWindow* skipWindow() const { return manager->getWindow<UIBuildSkipWindow>("UIBuildSkipWindow"); }

  static std::string text(const char* name) {
    engine::GameObject* object = engine::GameObject::find(name);
    return object ? object->getComponent<engine::Text>()->text() : "<none>";
  }

  // A spot whose build has that many seconds left.
  FishingSpotData& buildingSpot(int id, float secondsLeft) {
    FishingSpotData& record = spot(id);
    // The length has to be in the record before the schedule starts, since the build runs for that
    // long.
    record.coolTime = secondsLeft;
    record.startBuildSchedule();
    return record;
  }

  // As the Init scene does: the consent information, then the ads start-up and the first
  // loads.
  static void startAds() {
    Ump::Init(nullptr, false, "");
    engine::AndroidBridge::waitForUiThread();
    GameAdsManager* ads = GameAdsManager::instance();
    ads->initialize(false);
    // Start-up finishes over several frames, so it is polled; the limit of 8 turns a start-up that
    // never ends into a failed assertion instead of a hang.
    for (int count = 0; count < 8 && !ads->initialized(); ++count) settle();
    ASSERT_TRUE(ads->initialized());
    settle();
  }
  static void settle() {
    // Flushes on both sides of the frame, so work queued before it is done when the frame runs,
    // and work the frame itself queues is done on return.
    engine::AdService::flush();
    frame();
    engine::AdService::flush();
  }

  static UserDB& user() { return *DBHelper::get<UserDB>(); }

  ScreenTestWindow* main = nullptr;
};

// The price is the minutes left times the gems a minute, rounded down after the multiplication.
// Spot 101 has about 2729.2 s left when read: 45.49 minutes at 1 gem give 45. The extra half
// second in each length outlasts the opening, so the clock still shows the round value, such as
// 0:45:00 from 2700.2 s.
TEST_F(UIBuildSkipWindowTest, ShowsTheBuildingAndAPriceThatFallsWithTheTimeLeft) {
  struct Case {
    const char* name;
    eFieldContent type;
    int typeId;
    float secondsLeft;
    const char* cost;
    const char* remain;
    const char* title;
    bool fishPanel;
  };
  // The opening takes 9 frames (0.28 s) of the time left.
  const Case cases[] = {
      {"spot, 45 minutes left", eFieldContent::FishingSpot, 102, 2700.5f, "90", "0:45:00", "Reef Spot", true},
      {"spot, a price step not full", eFieldContent::FishingSpot, 101, 2729.5f, "45", "0:45:29", "Pier Spot", true},
      {"stall", eFieldContent::Stall, 302, 600.5f, "20", "0:10:00", "Sushi Bar", true},
      {"deco, no fish", eFieldContent::Deco, 402, 3600.5f, "60", "1:00:00", "Fountain", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.type == eFieldContent::FishingSpot) buildingSpot(c.typeId, c.secondsLeft);
    if (c.type == eFieldContent::Stall) {
      StallData& record = stall(c.typeId);
      record.coolTime = c.secondsLeft;
      record.startBuildSchedule();
    }
    if (c.type == eFieldContent::Deco) {
      DecoData& record = deco(c.typeId);
      record.coolTime = c.secondsLeft;
      record.startBuildSchedule();
    }
    UIBuildSkipWindow* window = openSkip(c.type, c.typeId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent(), rootCanvas->transform());
    EXPECT_EQ(text("BuildSkipGemButtonText"), c.cost);
    EXPECT_EQ(text("TextRemainTime"), c.remain);
    EXPECT_EQ(text("TextName"), c.title);
    EXPECT_EQ(engine::GameObject::find("FishPanel") != nullptr, c.fishPanel);
    // Each case has to close its window, because the next openSkip taps the main window's button
    // again.
    pressBack();
    frames(8);
    EXPECT_EQ(skipWindow(), nullptr);
  }
}

TEST_F(UIBuildSkipWindowTest, ABuildThatEndsWhileTheWindowIsOpenShowsNoPriceAndNoTime) {
  buildingSpot(101, 1.0f);
  UIBuildSkipWindow* window = openSkip(eFieldContent::FishingSpot, 101);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(text("BuildSkipAdsButtonText"), "-0h 0m");
  // 40 frames are about 1.25 s, more than was left of the 1 s build, so the window has to handle a
  // finished schedule without a negative price or time.
  frames(40);
  EXPECT_TRUE(DBHelper::get<FishingSpotDB>()->get(101)->isScheduleDone());
  EXPECT_EQ(text("BuildSkipGemButtonText"), "0");
  EXPECT_EQ(text("TextRemainTime"), "0:00:00");
  EXPECT_EQ(window->cost(), 0);
}

TEST_F(UIBuildSkipWindowTest, TheConfirmChargesThePriceOfTheTapAndCompletesTheBuildAtOnce) {
  user().setGem(100);
  FishingSpotData& record = buildingSpot(102, 2700.5f);
  UIBuildSkipWindow* window = openSkip(eFieldContent::FishingSpot, 102);
  ASSERT_NE(window, nullptr);
  const int captured = window->cost();
  ASSERT_EQ(captured, 90);
  ASSERT_TRUE(tapButton("BuildSkipGemButton"));
  frames(8);
  EXPECT_EQ(text("TextDesc"), "Finish now for 90 gems?");
  // Another 9 frames leave about 2699.9 s, or 89.998 gems, which rounds down to 89. Without this
  // drop the test could not tell the price of the tap from the price at the confirm.
  ASSERT_LT(window->cost(), captured);  // the price fell while the question was open
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  frames(8);
  EXPECT_EQ(user().gem(), 100 - captured);
  EXPECT_TRUE(record.isScheduleDone());
  // Completing a build also clears its start time, so the record no longer counts as being built.
  EXPECT_FALSE(record.buildStartTime.has_value());
  EXPECT_EQ(analytics, Lines{"Build_Skip_Gem|FishingSpot|FishingSpot_Id_102"});
  EXPECT_EQ(skipWindow(), nullptr);
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_main", "fx_ui_btn_main"}));
}

TEST_F(UIBuildSkipWindowTest, ABuildThatEndsWhileTheQuestionIsOpenTakesNoGems) {
  user().setGem(100);
  // One gem is due for the last half minute.
  FishingSpotData& record = buildingSpot(102, 30.6f);
  UIBuildSkipWindow* window = openSkip(eFieldContent::FishingSpot, 102);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->cost(), 1);
  // Wraps the schedule's callback to count completions. The earlier callback is copied first and
  // still called, so the build finishes as usual, and a second completion by the confirm would
  // show as a count of 2.
  std::shared_ptr<Schedule> schedule = record.schedule();
  int completions = 0;
  std::function<void(std::int32_t)> complete = schedule->onComplete;
  schedule->onComplete = [&completions, complete](std::int32_t count) {
    ++completions;
    complete(count);
  };
  ASSERT_TRUE(tapButton("BuildSkipGemButton"));
  // About 31 s, enough to pass the 30.3 s left after the opening while the question stays on
  // screen.
  frames(1000);
  ASSERT_TRUE(record.isScheduleDone());
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  frames(8);
  EXPECT_EQ(user().gem(), 100);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(analytics, Lines{});
  EXPECT_EQ(skipWindow(), nullptr);
}

TEST_F(UIBuildSkipWindowTest, TooFewGemsAsksToGoShoppingAndTheConfirmOpensTheShopsGemPage) {
  // One gem against a price of 90, so the tap leads to the shop question instead of the purchase.
  user().setGem(1);
  DBHelper::get<TutorialDB>()->complete(9, UIShopWindow::OpenFreeManagerBoxTutorial);
  FishingSpotData& record = buildingSpot(102, 2700.5f);
  ASSERT_NE(openSkip(eFieldContent::FishingSpot, 102), nullptr);
  ASSERT_TRUE(tapButton("BuildSkipGemButton"));
  frames(8);
  EXPECT_EQ(text("TextDesc"), "Not enough GemMsg Go To Shop");
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  frames(8);
  EXPECT_EQ(skipWindow(), nullptr);
  EXPECT_EQ(user().gem(), 1);
  EXPECT_FALSE(record.isScheduleDone());
  auto* shop = manager->getWindow<UIShopWindow>("UIShopWindow");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->tab()->selectTabItemId(), static_cast<int>(UIShopWindow::eTab::Gem));
}

// The stall and deco placements are off in the fixture, so an ad can show for those two kinds only
// if the button asks for the spot's placement. The analytics line still names the real kind, and
// the time taken off still depends on it: 2700.5 s becomes 2670.5 for the stall but 2690.5 for the
// deco.
TEST_F(UIBuildSkipWindowTest, TheAdSkipAsksTheSpotPlacementForEveryKindAndKeepsTheWindowOpen) {
  struct Case {
    const char* name;
    eFieldContent type;
    int typeId;
    float reduce;
    const char* analytics;
  };
  const Case cases[] = {
      {"spot", eFieldContent::FishingSpot, 102, 30.0f, "AdsSystem|AD_Build_FishingSpot|FishingSpot_Id_102"},
      {"stall", eFieldContent::Stall, 302, 30.0f, "AdsSystem|AD_Build_Stall|Stall_Id_302"},
      {"deco", eFieldContent::Deco, 402, 10.0f, "AdsSystem|AD_Build_Deco|Deco_Id_402"},
  };
  startAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Points into the record itself, so the check after the ad reads the value the reward has
    // changed.
    std::optional<float>* coolTime = nullptr;
    if (c.type == eFieldContent::FishingSpot) coolTime = &buildingSpot(c.typeId, 2700.5f).coolTime;
    if (c.type == eFieldContent::Stall) {
      StallData& record = stall(c.typeId);
      record.coolTime = 2700.5f;
      record.startBuildSchedule();
      coolTime = &record.coolTime;
    }
    if (c.type == eFieldContent::Deco) {
      DecoData& record = deco(c.typeId);
      record.coolTime = 2700.5f;
      record.startBuildSchedule();
      coolTime = &record.coolTime;
    }
    ASSERT_NE(openSkip(c.type, c.typeId), nullptr);
    // Leaves only the line the ad skip itself logs for the comparison below.
    analytics.clear();
    ASSERT_TRUE(tapButton("BuildSkipAdsButton"));
    settle();
    settle();
    EXPECT_EQ(analytics, Lines{c.analytics});
    // The saved length is the build's whole length less what the ad took off.
    ASSERT_TRUE(coolTime->has_value());
    EXPECT_NEAR(**coolTime, 2700.5f - c.reduce, 0.01f);
    EXPECT_NE(skipWindow(), nullptr);
    pressBack();
    frames(8);
    settle();  // the next ad loads
  }
}

}  // namespace
}  // namespace screens_test
