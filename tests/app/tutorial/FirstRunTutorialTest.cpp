/*
 * Drives the whole app frame by frame and checks the tutorial from three sides: playing the chain
 * to its end, skipping it by button, and switching it off by debug settings. Each test starts the
 * app and reaches the harbour before it looks for a step. From there taps move the tutorial on,
 * and the current step's row id, polled once the frames have run, shows where it stands. Finished
 * rows are then read back from the tutorial record. The waits count frames, about 32 to a second,
 * so an added frame shifts the timing checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tutorial/Tutorial.h"
#include "app/tutorial/TutorialManager.h"
#include "engine/runtime/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/tutorial/TutorialTagRegistry.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/data/tutorial/eTutorialTag.h"
#include "game/field/camera/CameraController.h"
#include "game/field/camera/CameraStateMachineForceMove.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldLayout.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/eWindow.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

// The first-run tutorial of the shipped data, played through taps at screen points as a
// player does, from the first start through the opening.
class FirstRunTutorialTest : public AppTest {
 protected:
  static Tutorial* step() { return TutorialManager::instance()->current(); }
  static bool isRunning() { return TutorialManager::instance()->isRunning(); }
  static int stepId() {
    const Tutorial* current = step();
    // 0 stands for no step and for a step without a row, so it must not be used as a row id to
    // wait for.
    return current && current->tutorialRow() ? current->tutorialRow()->id() : 0;
  }
  bool runUntilStep(int id, double limitSeconds = 60.0) {
    // The match is exact, since the ids jump between groups: row 4 is followed by 101.
    return runUntil([id] { return stepId() == id; }, limitSeconds);
  }
  static engine::Vector2 screenCentre() {
    return {static_cast<float>(engine::Screen::width()) / 2.0f, static_cast<float>(engine::Screen::height()) / 2.0f};
  }
  void tapAt(engine::Vector2 point) {
    engine::Input::tap(point);
    // The tap needs a frame to take effect before the caller checks anything; that frame counts
    // towards the timings below.
    frames(1);
  }
  // Taps the active button of that name at its centre; false when there is none or
  // something else covers it.
  bool tapButton(std::string_view name) {
    if (!engine::EventSystem::tapButton(name)) return false;
    frames(1);
    return true;
  }
  static std::vector<int> completedRows() {
    std::vector<int> rows = DBHelper::get<TutorialDB>()->tutorialIds();
    // Sorted so that the comparisons do not depend on the order in which rows were recorded.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  static engine::Vector3 cameraLooksAt() {
    const engine::Transform& pose = *CoreGame::current()->cameraController()->mainCamera()->transform();
    // Follows the view direction for the force move's own distance, which gives the point the
    // camera was sent to frame.
    return pose.position() + pose.forward() * CameraStateMachineForceMove::kDistance;
  }
};

TEST_F(FirstRunTutorialTest, TheFirstStepsLeadToTheFirstFishingSpotThroughTapsAndDoNotComeBack) {
  start();
  ASSERT_TRUE(runUntilHarbour());
  ASSERT_TRUE(runUntilStep(1)) << "the welcome once the entry cut scene has ended";

  // Row 1: the dialog takes a tap only after its 0.5 s delay, 0.25 s fade and 0.35 s wait.
  frames(32);  // 1 s
  tapAt(screenCentre());
  // The first tap falls at about 32 frames, 1.0 s. With its own frame, these two and the three
  // below, the second falls at about 38 frames, 1.19 s, just past the 1.1 s.
  frames(2);
  EXPECT_EQ(stepId(), 1) << "a tap before 1.1 s is ignored";
  frames(3);
  tapAt(screenCentre());
  ASSERT_TRUE(runUntilStep(2, 2.0)) << "the tap after 1.1 s ends the dialog";

  // Row 2: the camera flies to the dock once the step begins.
  frames(12);
  EXPECT_EQ(CoreGame::current()->cameraController()->cameraMode(), eCameraMode::ForceMove);
  // Row 3 beginning marks the end of the flight, so the camera's pose is read only after it.
  ASSERT_TRUE(runUntilStep(3, 10.0));
  const engine::Vector3 looksAt = cameraLooksAt();
  EXPECT_NEAR(looksAt.x, FieldLayout::Dock.x, 0.01f);
  EXPECT_NEAR(looksAt.z, FieldLayout::Dock.z, 0.01f);

  // Row 3: the dialog over the framed dock button, then row 4 lifts that button.
  frames(64);
  tapAt(screenCentre());
  ASSERT_TRUE(runUntilStep(4, 3.0));
  frames(32);
  TutorialObjectListener* dockButton = TutorialTagRegistry::find(eTutorialTag::DockButton);
  ASSERT_NE(dockButton, nullptr);
  const auto* lifted = dockButton->getComponent<engine::Canvas>();
  ASSERT_NE(lifted, nullptr);
  EXPECT_TRUE(lifted->overrideSorting());
  // One above the tutorial canvas puts the button over the block that takes taps everywhere else.
  EXPECT_EQ(lifted->sortingOrder(), GameUIManager::instance()->tutorialCanvas()->sortingOrder() + 1);
  // Anywhere else the step's block takes the tap.
  tapAt({20.0f, 20.0f});
  frames(4);
  EXPECT_EQ(stepId(), 4);
  // The tap opens the dock window, whose opening starts row 101 while row 4 finishes.
  ASSERT_TRUE(tapButton(dockButton->gameObject()->name()));
  EXPECT_TRUE(GameUIManager::instance()->existWindow(eWindow::DockWindow));
  ASSERT_TRUE(runUntilStep(101, 3.0));
  frames(16);
  EXPECT_EQ(dockButton->getComponent<engine::Canvas>(), nullptr) << "the lift ends with the step";
  // Row 101 is already running but missing here: a row is recorded when it finishes, not when it
  // starts.
  EXPECT_EQ(completedRows(), (std::vector<int>{1, 2, 3, 4}));

  // Rows 101 and 102: the dialog, then the create-spot button.
  frames(32);
  tapAt(screenCentre());
  ASSERT_TRUE(runUntilStep(102, 3.0));
  frames(32);
  ASSERT_TRUE(tapButton("DockCreateSpotButton"));
  // Row 201: the purchase's question, whose confirm the next step lifts.
  ASSERT_TRUE(runUntilStep(201, 3.0));
  frames(32);
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  EXPECT_NE(DBHelper::get<FishingSpotDB>()->get(1), nullptr) << "the first spot is bought";
  // Row 301 once the spot's 10 s build is done: the dialog over its overlay.
  ASSERT_TRUE(runUntilStep(301, 30.0));
  EXPECT_NE(TutorialTagRegistry::find(eTutorialTag::FishingSpotBuild), nullptr);
  frames(64);
  tapAt(screenCentre());
  ASSERT_TRUE(runUntil([] { return !TutorialManager::instance()->isRunning(); }, 3.0));
  EXPECT_EQ(completedRows(), (std::vector<int>{1, 2, 3, 4, 101, 102, 201, 301}));
  // One entry for each group, not each row, and compared unsorted, so the order of recording
  // counts here.
  EXPECT_EQ(DBHelper::get<TutorialDB>()->groupIds(), (std::vector<int>{1, 101, 201, 301}));
  EXPECT_EQ(log->count(engine::LogType::Error), 0u) << log->text();

  restart();
  ASSERT_TRUE(runUntilHarbour());
  // 40 s outlasts the entry cut scene, after which the first step would appear.
  EXPECT_FALSE(runUntil(isRunning, 40.0)) << "a completed chain does not run again";
}

TEST_F(FirstRunTutorialTest, SkipAsksFirstThenRecordsEveryRowAndReloads) {
  start();
  ASSERT_TRUE(runUntilHarbour());
  ASSERT_TRUE(runUntilStep(1));
  frames(48);
  // Kept to show that cancel returns this very object, not a new step for the same row.
  Tutorial* welcome = step();
  ASSERT_TRUE(tapButton("TutorialSkipButton"));
  frames(16);
  // The step is only hidden while the question is open.
  EXPECT_FALSE(welcome->gameObject()->activeSelf());
  ASSERT_TRUE(tapButton("MsgCancelButton"));
  frames(16);
  EXPECT_EQ(step(), welcome) << "cancel brings the same step back";
  EXPECT_TRUE(welcome->gameObject()->activeSelf());
  EXPECT_TRUE(completedRows().empty());

  ASSERT_TRUE(tapButton("TutorialSkipButton"));
  frames(16);
  // Taken before the confirm, so that everything from this index on was entered by the reload.
  const std::size_t mark = scenes().size();
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  const TutorialTable* table = GameTableManager::instance()->getTable<TutorialTable>(eTable::Tutorial);
  std::vector<int> everyRow;
  // The expected rows come from the table, so they include rows the played chain never reaches.
  for (const auto& [groupId, rows] : table->rowsByGroup()) {
    for (const TutorialRow* row : rows) everyRow.push_back(row->id());
  }
  std::sort(everyRow.begin(), everyRow.end());
  // Checked before the reload runs: the confirm itself records the rows.
  EXPECT_EQ(completedRows(), everyRow);
  EXPECT_FALSE(TutorialManager::instance()->isRunning());
  frames(2);
  EXPECT_TRUE(GameUILoadingManager::instance()->contains(std::string(eUILoading::UILoadingScene)));
  ASSERT_TRUE(runUntil([&] { return scenes().size() >= mark + 3; }, 30.0));
  const std::vector<std::string> entered = scenes();
  const std::vector<std::string> reload(entered.begin() + static_cast<std::ptrdiff_t>(mark), entered.end());
  EXPECT_EQ(reload, (std::vector<std::string>{"LoadData", "Play", "CoreField_01"}));
  ASSERT_TRUE(runUntilHarbour());
  EXPECT_FALSE(runUntil(isRunning, 40.0)) << "Play runs again with no step";
  // Read from disk, as the checks above see only the record in memory.
  EXPECT_EQ(recordsOnDisk()["Tutorial"]["tutorialIds"].size(), everyRow.size()) << "the reload saved the record";
}

TEST_F(FirstRunTutorialTest, DebugSkipTutorialShowsNoStep) {
  // Set before the start, so the flags already hold when the harbour would begin the tutorial.
  setDebugSettings({{"m_isDebugMode", true}, {"m_skipTutorial", true}});
  start();
  ASSERT_TRUE(runUntilHarbour());
  EXPECT_FALSE(runUntil(isRunning, 40.0));
  // Unlike the skip button, the debug skip records no row as completed.
  EXPECT_TRUE(completedRows().empty());
  setDebugSettings({{"m_isDebugMode", false}, {"m_skipTutorial", false}});
}

}  // namespace
}  // namespace app_test
