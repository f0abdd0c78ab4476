/*
 * Runs the harbour scene through its life: start-up, profit reckoning, the pop-up sequence, pause
 * and resume, activation by id, prestige changes, disposal and a start without the earlier scenes.
 * A test typically writes records, loads the harbour, registers contents under their ids and then
 * calls initialize, which reads those records. The fixture's recorder keeps window and
 * notification calls, its event log the raised events, and many checks compare them in order.
 */
#include "game/field/root/CoreGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/ui/Screen.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/AttendanceDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/services/GameManager.h"
#include "game/field/camera/CameraController.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/overlays/UIFieldDock.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/RecordEvents.h"
#include "game/field/root/Dock.h"
#include "game/field/root/FieldEvents.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;

// The harbour scene with the systems these tests watch: the camera (its touch switch) and
// the ad gold offer.
class CoreGameTest : public FieldTest {
 protected:
  // Returns before initialize, so a test can still register contents that start-up should find.
  CoreGame& harbourWithSystems(bool withLoadData = true) {
    CoreGame& game = loadHarbour(withLoadData);
    camera = addContent<CameraController>("CameraController");
    adGold = addContent<AdGoldRewardSystem>("AdGoldRewardSystem");
    game.setCameraController(camera);
    game.setAdGoldRewardSystem(adGold);
    return game;
  }
  CoreGame& startWithSystems(bool withLoadData = true) {
    CoreGame& game = harbourWithSystems(withLoadData);
    game.initialize();
    return game;
  }

  // Plays the entry cut scene to its end (its done callback runs the pop-up sequence).
  void endEntryCutScene() {
    // Gives up after 320 frames, 10 s, so a cut scene that does not end fails the assert instead
    // of hanging the test.
    for (int frame = 0; frame < 10 * 32 && GameCutSceneManager::isAnyPlaying(); ++frame) step();
    ASSERT_FALSE(GameCutSceneManager::isAnyPlaying()) << "the entry cut scene ends";
  }

  // A stall bought and activated, and the app away for longer than the offline minimum.
  void makeOfflineRewardDue() {
    db<StallDB>().add(301);
    db<StallDB>().get(301)->activated = true;
    // The last offline time is moved 400 s into the past, so the test needs no waiting.
    db<OfflineRewardDB>().lastOfflineTime =
        engine::DateTime(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local).addSeconds(-400.0);
  }

  CameraController* camera = nullptr;
  AdGoldRewardSystem* adGold = nullptr;
};

TEST_F(CoreGameTest, StartUpHidesTheInterfacesBuildsTheFieldOpensTheMainWindowAndClosesTheLogo) {
  db<FishingSpotDB>().add(101);
  db<FishingSpotDB>().get(101)->activated = true;
  db<StallDB>().add(301);  // bought, still building
  // A record without the activated flag but with a build running: start-up must leave this stall
  // closed.
  db<StallDB>().get(301)->startBuildSchedule();
  CoreGame& game = harbourWithSystems();
  FishingSpot* spot = addContent<FishingSpot>("FishingSpot_101");
  FishingSpot* unbought = addContent<FishingSpot>("FishingSpot_102");
  Stall* stall = addContent<Stall>("Stall_301");
  spot->setId(101);
  unbought->setId(102);
  stall->setStallId(301);
  game.spots().add(101, spot);
  game.spots().add(102, unbought);
  game.stalls().add(301, stall);
  // Cleared so that the sounds checked below come from start-up.
  engine::AudioMiddleware::clearEvents();

  game.initialize();

  // The list fixes the order: interfaces are hidden first, marks are set while the field is built,
  // and the logo closes after the main window has opened.
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"hideMainUIs(true)", "hideFieldUIs(true)", "mark(Dock).setId(1)",
                                      "mark(Dock).apply", "mark(FishingSpot).setId(101)", "mark(FishingSpot).apply",
                                      "open UIMainWindow", "forceDoneLoading(UILoadingLogo, true)"}))
      << "the activated spot's overlay carries its notify mark";
  // Touch is off after start-up and, as the pop-up cases show, back on once the sequence has
  // ended.
  EXPECT_FALSE(camera->isActiveTouch());
  EXPECT_TRUE(spot->activated());
  EXPECT_FALSE(unbought->activated());
  EXPECT_FALSE(stall->activated()) << "a stall with a build running is not activated";
  // One activated spot is enough; spot 102 is registered but not activated.
  EXPECT_TRUE(game.isSpotsActivated());
  EXPECT_FALSE(game.isStallsActivated());
  ASSERT_NE(game.dock()->uiDock(), nullptr);
  EXPECT_EQ(game.dock()->uiDock()->dockId(), 1);
  EXPECT_EQ(game.dock()->uiDock()->transform()->parent(), recorder.field->transform());
  EXPECT_EQ(engine::AudioMiddleware::currentPlayList(), ePlayList::MainList);
  EXPECT_EQ(engine::AudioMiddleware::events().back().name, eSound::Se_Env_Seagull);
  EXPECT_NE(engine::GameObject::find("Prestige_01"), nullptr) << "the scenery of the play record's prestige";
  EXPECT_EQ(game.getTotalProfitPerMinute(), 0) << "no stall is activated";
}

// The scene's stalls 4 and 5 are priced 5 and 4 and bring 3 customers a minute between them.
TEST_F(CoreGameTest, TheProfitPerMinuteIsTheActivatedStallsPricesTimesTheMainRateHalved) {
  for (int id : {4, 5}) {
    db<StallDB>().add(id);
    db<StallDB>().get(id)->activated = true;
  }
  // The stalls are recorded as activated before the harbour starts, so start-up opens them and
  // sets the traffic from them.
  CoreGame& game = startHarbour();
  ASSERT_EQ(game.customerSystem()->mainSpawner()->trafficConfig().spawnPerMinute, 3);
  EXPECT_EQ(game.getTotalProfitPerMinute(), 13) << "(5 + 4) x 3 / 2, the half dropped";

  db<StallDB>().add(2);
  game.activateStall(2, false);
  EXPECT_EQ(game.getStall(2)->productPrice(), 10);
  // (5 + 4 + 10) x 3 / 2 = 28.5, so 28: activating stall 2 this way leaves the customer rate at 3.
  EXPECT_EQ(game.getTotalProfitPerMinute(), 28);
  game.getStall(2)->Dispose();
  EXPECT_EQ(game.getStall(2)->productPrice(), 10) << "a disposed stall keeps its price";
  EXPECT_EQ(game.getTotalProfitPerMinute(), 13) << "but counts no more";

  game.customerSystem()->setMainTraffic({eTrafficType::Custom, 10, 6});
  // (5 + 4) x 6 / 2 = 27, with the new rate used at once.
  EXPECT_EQ(game.getTotalProfitPerMinute(), 27);
}

TEST_F(CoreGameTest, RefreshNoAdsEndsTheStartUpOnlyOnceTutorialOneIsDone) {
  startWithSystems();
  EXPECT_EQ(std::count(events.lines().begin(), events.lines().end(), "RefreshNoAds"), 0);
  // The first harbour is disposed before a second one is loaded in the same test.
  harbour().Dispose();

  completeFirstTutorial();
  events.clear();
  startWithSystems();
  EXPECT_EQ(std::count(events.lines().begin(), events.lines().end(), "RefreshNoAds"), 1);
}

TEST_F(CoreGameTest, BeforeTutorialOneThePopUpSequenceRunsTheTutorialAndOpensNothing) {
  db<AttendanceDB>();  // due on a fresh record
  CoreGame& game = startWithSystems();
  recorder.calls.clear();
  events.clear();
  game.startPopupSequance();
  // 2 s are 64 frames, longer than the waits of the pop-up cases below, so a window that was due
  // would have opened by now.
  advanceReal(2.0f);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"runTutorial(1)"});
  EXPECT_EQ(events.lines(), std::vector<std::string>{});
}

// The pop-up sequence after the entry cut scene, frame by frame (1/32 s of real time each).
struct PopupCase {
  const char* name;
  bool attendanceDue;
  bool offlineDue;
  bool withLoadData;
  bool toastOpen;
  std::vector<std::string> timeline;  // "f<frame> <call or event>"
  // Whether the offline window opens, which also starts the wait for the first gold offer.
  bool offersGoldAfterOffline;
};

class PopupSequenceTest : public CoreGameTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupSequenceTest, OpensWhatIsDueInOrderWithItsRealTimeWaits) {
  const PopupCase& c = GetParam();
  completeFirstTutorial();
  // Attendance is due on a fresh record, so it is moved on when the case does not want it.
  if (!c.attendanceDue) db<AttendanceDB>().updateNextAttendance();
  if (c.offlineDue) makeOfflineRewardDue();
  CoreGame& game = startWithSystems(c.withLoadData);
  if (c.toastOpen) recorder.openWindow(FieldScreens::ToastWindow);
  recorder.journal.clear();
  events.clear();
  engine::Time::setTimeScale(0.0f);  // the waits hold in real time

  std::vector<std::string> timeline;
  // Index of the first journal entry not yet looked at, so each entry is handled once, under the
  // frame in which it appeared.
  std::size_t seen = 0;
  int offlineOpenedAt = -1;
  // The calls and the events the sequence is about (not the record events of the way).
  auto note = [&](int frame) {
    for (; seen < recorder.journal.size(); ++seen) {
      const std::string& entry = recorder.journal[seen];
      if (entry.starts_with("mark(") || (entry.starts_with("Refresh") && entry != "RefreshNoAds")) continue;
      if (entry == "open UIOfflineRewardWindow") offlineOpenedAt = frame;
      timeline.push_back("f" + std::to_string(frame) + " " + entry);
    }
  };
  std::vector<std::pair<std::string, int>> opened;
  game.startPopupSequance();
  // Frame 0 holds what the sequence does inside the call itself, before any step.
  note(0);
  int frame = 0;
  // 120 frames are 3.75 s, well past the latest expected entry at f57.
  for (frame = 1; frame <= 120; ++frame) {
    step();
    note(frame);
    // Each window, the toast too, is closed by the player 8 frames after it opened.
    for (const std::string& window : recorder.openWindows) {
      if (window == FieldScreens::MainWindow) continue;
      // Each name is copied once, and closing happens in the loop after this one, so openWindows
      // is not being walked while closeWindow runs.
      if (std::none_of(opened.begin(), opened.end(), [&](const auto& o) { return o.first == window; })) {
        // The toast was open before the first frame, so its 8 frames count from 0; other windows
        // count from the frame they were first seen.
        opened.emplace_back(window, c.toastOpen && window == FieldScreens::ToastWindow ? 0 : frame);
      }
    }
    for (const auto& [window, at] : opened) {
      // The close comes after the step, so the sequence can notice it from the following frame,
      // the ninth after the opening.
      if (frame - at == 8) recorder.closeWindow(window);
    }
  }
  EXPECT_EQ(timeline, c.timeline);
  EXPECT_TRUE(camera->isActiveTouch()) << "touch is back once the sequence ends";

  // The first gold offer after the offline reward waits Config 202 (60 s) of real time from
  // the window's opening.
  EXPECT_EQ(offlineOpenedAt >= 0, c.offersGoldAfterOffline);
  if (offlineOpenedAt < 0) return;
  // frame goes on from 121. With the window opened at f57 the loop steps up to frame 1976, one
  // short of 57 + 1920, so the offer is not ready yet; the next step makes it so.
  for (; frame < offlineOpenedAt + 60 * 32; ++frame) step();
  EXPECT_FALSE(adGold->isReady());
  step();
  EXPECT_TRUE(adGold->isReady());
  EXPECT_EQ(events.lines().back(), "SetActiveAdGoldRewardIcon(true)");
}

// At 32 frames a second the attendance wait is 16 frames and the offline wait 32. In BothDue the
// attendance window opens at f16 and is closed at f24; the sequence goes on at f25, blocks the
// screen and opens the offline window at 25 + 32 = f57. With the toast, closed at f8, the same
// wait runs from f9 to f41. RefreshNoAds follows the attendance part and does not wait for the
// offline reward.
const PopupCase kPopups[] = {
    {"NothingDue", false, false, true, false, {"f0 RefreshNoAds"}, false},
    {"AttendanceOnly",
     true,
     false,
     true,
     false,
     {"f0 setActiveScreenBlock(true)", "f16 setActiveScreenBlock(false)", "f16 open UIAttendanceWindow",
      "f16 RefreshNoAds"},
     false},
    {"OfflineOnly",
     false,
     true,
     true,
     false,
     {"f0 RefreshNoAds", "f0 setActiveScreenBlock(true)", "f32 setActiveScreenBlock(false)",
      "f32 open UIOfflineRewardWindow", "f32 SetActiveAdGoldRewardIcon(false)"},
     true},
    {"BothDue",
     true,
     true,
     true,
     false,
     {"f0 setActiveScreenBlock(true)", "f16 setActiveScreenBlock(false)", "f16 open UIAttendanceWindow",
      "f16 RefreshNoAds", "f25 setActiveScreenBlock(true)", "f57 setActiveScreenBlock(false)",
      "f57 open UIOfflineRewardWindow", "f57 SetActiveAdGoldRewardIcon(false)"},
     true},
    {"WaitsForAToast",
     false,
     true,
     true,
     true,
     {"f0 RefreshNoAds", "f9 setActiveScreenBlock(true)", "f41 setActiveScreenBlock(false)",
      "f41 open UIOfflineRewardWindow", "f41 SetActiveAdGoldRewardIcon(false)"},
     true},
    {"WithoutLoadDataNoOfflineReward",
     true,
     true,
     false,
     false,
     {"f0 setActiveScreenBlock(true)", "f16 setActiveScreenBlock(false)", "f16 open UIAttendanceWindow",
      "f16 RefreshNoAds"},
     false},
};
INSTANTIATE_TEST_SUITE_P(CoreGame, PopupSequenceTest, ::testing::ValuesIn(kPopups),
                         [](const auto& info) { return std::string(info.param.name); });

// Coming back from the background runs the sequence again only on the bare main screen.
struct ResumeCase {
  const char* name;
  // Passed to focusOutPopupSequance: true as the app goes away, false as it comes back.
  bool pause;
  bool secondWindow;
  bool mainWindowOpen;
  bool tutorialRunning;
  bool cutScenePlays;
  bool runs;
};

class ResumeTest : public CoreGameTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, ThePopUpSequenceRestartsOnlyWhenNothingElseIsOnScreen) {
  const ResumeCase& c = GetParam();
  completeFirstTutorial();
  // Nothing is due, so a sequence that runs raises RefreshNoAds within the call and the test can
  // count it without stepping.
  db<AttendanceDB>().updateNextAttendance();
  CoreGame& game = startWithSystems();
  // The entry cut scene is still playing after start-up, so it is played out unless the case is
  // about it.
  if (!c.cutScenePlays) endEntryCutScene();
  if (c.secondWindow) recorder.openWindow("UIShopWindow");
  if (!c.mainWindowOpen) recorder.closeWindow(FieldScreens::MainWindow);
  recorder.tutorialRunning = c.tutorialRunning;
  events.clear();
  game.focusOutPopupSequance(c.pause);
  EXPECT_EQ(std::count(events.lines().begin(), events.lines().end(), "RefreshNoAds"), c.runs ? 1 : 0);
}

// Each row after the first changes one condition of it, and that one alone is enough to hold the
// sequence back.
const ResumeCase kResumes[] = {
    {"BackOnTheMainScreen", false, false, true, false, false, true},
    {"GoingAway", true, false, true, false, false, false},
    {"ASecondWindowIsOpen", false, true, true, false, false, false},
    {"NoMainWindow", false, false, false, false, false, false},
    {"ATutorialRuns", false, false, true, true, false, false},
    {"TheEntryCutScenePlays", false, false, true, false, true, false},
};
INSTANTIATE_TEST_SUITE_P(CoreGame, ResumeTest, ::testing::ValuesIn(kResumes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreGameTest, PauseSchedulesTheNotificationsInOrderAndResumeCancelsThemFirst) {
  completeFirstTutorial();
  db<AttendanceDB>().updateNextAttendance();
  CoreGame& game = startWithSystems();
  // The cut scene has to be over and nothing due, or resuming would not give the single
  // RefreshNoAds expected below.
  endEntryCutScene();
  recorder.calls.clear();
  events.clear();
  game.onApplicationPause(true);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"sendDinnerNotify", "sendHeartNotify", "sendBuildCompleteNotify",
                                                      "sendOfflineRewardNotify", "sendOfflineNotify"}));
  EXPECT_EQ(events.lines(), std::vector<std::string>{}) << "going away starts no pop-up";

  recorder.calls.clear();
  game.onApplicationPause(false);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"cancelAllScheduledNotifications", "cancelAllNotifications"}));
  EXPECT_EQ(events.lines(), std::vector<std::string>{"RefreshNoAds"}) << "then the pop-ups";

  recorder.calls.clear();
  // Quitting sends the same number of notifications as pausing, the dinner one first again.
  game.onApplicationQuit();
  EXPECT_EQ(recorder.calls.size(), 5u);
  EXPECT_EQ(recorder.calls.front(), "sendDinnerNotify");
}

TEST_F(CoreGameTest, ActivationsAndLookupsGoToTheContentOfThatIdOnly) {
  CoreGame& game = harbourWithSystems();
  FishingSpot* spot = addContent<FishingSpot>("FishingSpot_101");
  Delivery* delivery = addContent<Delivery>("Delivery_201");
  Stall* stall = addContent<Stall>("Stall_301");
  Deco* deco = addContent<Deco>("Deco_401");
  game.spots().add(101, spot);
  game.deliveries().add(201, delivery);
  game.stalls().add(301, stall);
  game.decos().add(401, deco);

  // None of these ids is registered; the calls must leave the registered contents alone.
  game.activateSpot(102, true);
  game.activateDelivery(202);
  game.activateStall(302, true);
  game.activateDeco(402, true);
  EXPECT_FALSE(spot->activated() || delivery->activated() || stall->activated() || deco->activated());
  EXPECT_EQ(game.getStall(302), nullptr);
  EXPECT_EQ(game.getFishingSpot(102), nullptr);
  EXPECT_EQ(game.getDeco(402), nullptr);

  game.activateSpot(101, true);
  game.activateDelivery(201);
  game.activateStall(301, true);
  game.activateDeco(401, true);
  EXPECT_TRUE(spot->activated() && delivery->activated() && stall->activated() && deco->activated());
  EXPECT_EQ(game.getStall(301), stall);
  EXPECT_EQ(game.getFishingSpot(101), spot);
  EXPECT_EQ(game.getDeco(401), deco);
  EXPECT_TRUE(game.isStallsActivated());
  EXPECT_EQ(CoreGame::current(), &game);
}

TEST_F(CoreGameTest, APrestigeSwapsTheSceneryAndAnUnknownOneKeepsIt) {
  CoreGame& game = startWithSystems();
  // A Ref does not keep the object alive: it turns false once the scenery is destroyed, which lets
  // the test watch it go.
  engine::Ref<engine::GameObject> first(engine::GameObject::find("Prestige_01"));
  ASSERT_TRUE(first);

  // The new scenery is already there while the old one waits for the end of the frame, so both
  // exist for a moment.
  game.activatePrestige(2);
  EXPECT_NE(engine::GameObject::find("Prestige_02"), nullptr);
  EXPECT_TRUE(first->isDestroyRequested()) << "the old scenery goes at the end of the frame";
  step();
  EXPECT_FALSE(first);

  game.activatePrestige(9);
  EXPECT_NE(engine::GameObject::find("Prestige_02"), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table Prestige has no row 9")) << log.text();
}

TEST_F(CoreGameTest, ThePrestigeResetReturnsTheContentsToUnbuiltAndKeepsTheDecorations) {
  CoreGame& game = harbourWithSystems();
  FishingSpot* spot = addContent<FishingSpot>("FishingSpot_101");
  Delivery* delivery = addContent<Delivery>("Delivery_201");
  Stall* stall = addContent<Stall>("Stall_301");
  Deco* deco = addContent<Deco>("Deco_401");
  game.spots().add(101, spot);
  game.deliveries().add(201, delivery);
  game.stalls().add(301, stall);
  game.decos().add(401, deco);
  for (int id : {101}) db<FishingSpotDB>().add(id);
  db<StallDB>().add(301);
  db<DeliveryDB>().add(201);
  db<DecoDB>().add(401);
  db<DecoDB>().get(401)->activated = true;
  // Level, stock, last ids and gold are moved off their starting values, so that a reset which
  // skipped one of them would show.
  db<DecoDB>().get(401)->levelId = 2;
  db<DockDB>().get(1)->increaseAmount(1, 50);
  play().lastStallId = 301;
  play().lastDeliveryId = 201;
  play().lastFishingSpotId = 101;
  play().setGold(123456);
  game.initialize();
  // Of the four records only the decoration's is marked activated, so the contents are activated
  // by call here and the reset has something to undo.
  game.activateSpot(101, false);
  game.activateDelivery(201);
  game.activateStall(301, false);
  game.activateDeco(401, false);
  // A 1 s offer is left running; after the reset 2 s pass without it becoming ready.
  adGold->startSchedule(1.0f);
  events.clear();

  game.resetForPrestige();

  EXPECT_FALSE(spot->activated());
  EXPECT_FALSE(delivery->activated());
  EXPECT_FALSE(stall->activated());
  EXPECT_TRUE(deco->activated()) << "decorations stay";
  EXPECT_EQ(play().gold(), 100) << "the Field row's default gold";
  EXPECT_EQ(play().lastStallId + play().lastDeliveryId + play().lastFishingSpotId, 0);
  EXPECT_TRUE(db<StallDB>().datas().empty());
  EXPECT_TRUE(db<DeliveryDB>().datas().empty());
  EXPECT_TRUE(db<FishingSpotDB>().datas().empty());
  EXPECT_EQ(db<DecoDB>().get(401)->levelId, 1) << "levels back to the start";
  EXPECT_TRUE(db<DecoDB>().get(401)->activated);
  EXPECT_EQ(db<DockDB>().get(1)->getTotalAmount(), 0);
  EXPECT_EQ(events.lines().back(), "SetActiveAdGoldRewardIcon(false)");
  advanceReal(2.0f);
  EXPECT_FALSE(adGold->isReady()) << "the ad gold offer was stopped";
  EXPECT_NE(game.dock()->uiDock(), nullptr) << "the dock stays";
}

TEST_F(CoreGameTest, AFieldWithoutItsRowsAndRecordsIsLoggedOnceAndStillStarts) {
  db<CorePlayDB>().playFieldId = 7;  // no Field row, play entry or Car booster of field 7
  auto* pools = Tamlib::GamePoolManager::instance();
  // Taking the single overlay out leaves the pool exhausted before the dock asks for one.
  ASSERT_NE(pools->pop<UIFieldDock>(ePool::UIFieldDock), nullptr);  // the dock pool holds one overlay
  CoreGame& game = harbourWithSystems();
  auto* customers = addContent<CustomerSystem>("CustomerSystem");
  customers->setMainSpawner(customers->gameObject()->addComponent<CustomerSpawner>());
  game.setCustomerSystem(customers);
  game.initialize();
  // A second pass over the missing rows, followed by a few frames: each message must still be
  // logged once.
  game.resetForPrestige();
  frames(4);

  EXPECT_TRUE(recorder.existWindow(FieldScreens::MainWindow));
  EXPECT_EQ(game.dock()->uiDock(), nullptr);
  for (const char* message : {"Pool UIFieldDock gave nothing: it is exhausted",
                              "Record CorePlay has no entry for the field played",
                              "Record Booster has no Car booster of field 7", "Table Field has no row 7"}) {
    EXPECT_EQ(log.count(engine::LogType::Error, message), 1u) << message << "\n" << log.text();
  }
  EXPECT_EQ(customers->mainSpawner()->trafficConfig(), CustomerSpawner::TrafficConfig(eTrafficType::VeryLight))
      << "the main traffic was left as the spawner started it";
}

TEST_F(CoreGameTest, DisposingLetsGoOfTheHarbourAndItsListeners) {
  CoreGame& game = startWithSystems();
  // The scenery and the overlay are held as Refs because they are read after Dispose: the scenery
  // is gone after a step, while the overlay lives on in its pool, switched off.
  engine::Ref<engine::GameObject> scenery(engine::GameObject::find("Prestige_01"));
  engine::Ref<UIFieldDock> overlay(game.dock()->uiDock());
  game.Dispose();
  EXPECT_EQ(GameManager::instance()->coreGame(), nullptr);
  EXPECT_EQ(game.dock()->uiDock(), nullptr);
  EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "the dock overlay is back in its pool";
  step();
  EXPECT_FALSE(scenery);

  // With the harbour's object destroyed, a listener left behind would be called on a gone object
  // by the events raised next. Nothing is expected of those calls beyond returning.
  engine::Object::destroy(game.gameObject());
  step();
  // No listener of the gone harbour is left on the bus.
  RecordEvents::refreshAllContentStatus();
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, eFieldContent::Stall, 301);
}

}  // namespace

namespace {

TEST_F(CoreGameTest, AFieldSceneStartedOnItsOwnLoadsWhatItNeedsAndStartsTheHarbour) {
  // No start-up scenes ran: no record manager, no pools.
  engine::Object::destroyImmediate(GameDatabaseManager::instance()->gameObject());
  // destroyImmediate takes the managers away at once; destroy would leave them until the end of
  // the frame.
  engine::Object::destroyImmediate(Tamlib::GamePoolManager::instance()->gameObject());
  GameManager::instance()->setCoreGame(nullptr);
  CoreGame& game = harbourWithSystems(false);
  // Cleared once more after loading, so that a core game found later was set by initialize.
  GameManager::instance()->setCoreGame(nullptr);
  recorder.calls.clear();

  game.initialize();

  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_TRUE(GameDatabaseManager::isInstantiated());
  // The pool is there as soon as initialize returns, and the dock could already take its overlay
  // from it.
  EXPECT_TRUE(Tamlib::GamePoolManager::instance()->existPool(ePool::UIFieldDock));
  EXPECT_EQ(GameManager::instance()->coreGame(), &game) << "nothing else hands it to GameManager";
  EXPECT_NE(game.dock()->uiDock(), nullptr);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"hideMainUIs(true)", "hideFieldUIs(true)", "mark(Dock).setId(1)",
                                                      "mark(Dock).apply", "open UIMainWindow"}))
      << "there is no logo screen to close";
}

}  // namespace

namespace {

TEST_F(CoreGameTest, TheProfitPerMinuteFollowsTheActivatedStallsPricesAsTheirRecordsChange) {
  // Stall 2 at 15 gold a sale (its manager and decoration 403 add a quarter each to its
  // volume of 10), stall 3 at 36 (12 fish at 3: the decoration counts for every stall).
  for (int id : {2, 3}) {
    db<StallDB>().add(id);
    db<StallDB>().get(id)->activated = true;
  }
  db<ManagerDB>().addManager(1007, 1);
  // Put in place before start-up so that the prices are reckoned with them: stall 2 sells 10 + 2.5
  // + 2.5 = 15.
  db<StallDB>().get(2)->slot.equip(1, 1007);
  db<DecoDB>().add(403);
  CoreGame& game = harbourWithSystems();
  auto* customers = addContent<CustomerSystem>("CustomerSystem");
  customers->setMainSpawner(customers->gameObject()->addComponent<CustomerSpawner>());
  game.setCustomerSystem(customers);
  game.initialize();
  // Start-up sets the main traffic from the stalls; the test picks its own.
  customers->mainSpawner()->setTraffic({eTrafficType::Custom, 10, 3});
  EXPECT_EQ(game.getTotalProfitPerMinute(), 76) << "(15 + 36) x 3 / 2, the half dropped";

  // A level-up of stall 3 reaches the harbour as its content-status event.
  db<StallDB>().get(3)->proudctLevel = 2;
  events.clear();
  // The handler runs within the raise: the new price, 625 x 3 = 1875, is there on the next line,
  // and (15 + 1875) x 3 / 2 gives 2835.
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, eFieldContent::Stall, 3);
  EXPECT_EQ(game.getStall(3)->productPrice(), 1875) << "625 fish at 3";
  EXPECT_EQ(game.getTotalProfitPerMinute(), 2835);
  // Counted before the events below are raised, so the refresh belongs to the level-up alone.
  EXPECT_EQ(std::count(events.lines().begin(), events.lines().end(), "RefreshProfitPerMinute"), 1);

  // Events for a spot with no ship and for an id the field lacks change nothing.
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, eFieldContent::FishingSpot, 1);
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, eFieldContent::Stall, 99);

  game.getStall(3)->Dispose();
  EXPECT_EQ(game.getStall(3)->productPrice(), 1875) << "a stall keeps its price";
  // Stall 2 alone at the rate of 3 brings 22.5, the half dropped.
  EXPECT_EQ(game.getTotalProfitPerMinute(), (15 * 3) / 2) << "but only activated stalls count";
}

}  // namespace
