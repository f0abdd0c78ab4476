#pragma once

// The fixture of every screen test: a game scene's interface on a fixed 1080 x 1920 screen,
// the window manager started on it, the fixture tables, fresh records in a temp folder, and
// what the screens send out (sounds, analytics, bus events) caught for the test to read.
//
// What SetUp makes (and TearDown takes away):
// - the canvases by their tags: "RootCanvas" (sorting order 0), "MessageBoxCanvas" (10),
//   "TutorialCanvas" (20), and the "ScreenBlock" (30: a canvas with a full-screen image and
//   the alpha group the manager switches); the play scene's field canvas (-10, untagged),
//   handed to the screens through GameScreenServices::fieldCanvas;
// - GameUIManager::instance(), initialised with the four tags, with a UI3DController whose
//   box dummy is `boxDummy`;
// - every window template (WindowTemplates::registerAll) and three stand-in windows of class
//   ScreenTestWindow (below): "UIMainWindow" (the main window's name, so the window rules
//   that single it out apply), "UITestAWindow" and "UITestBWindow";
// - the seams of GameScreenServices, answering from `loadingCount`, `cutScenePlaying` and
//   `tutorialRunning` (the tutorial rows asked for are kept in `tutorialRuns`);
// - from RulesTest: every fixture table, the records of a fresh install in a temp data
//   folder with a pinned clock, analytics lines in `analytics` ("name|parameter|value").
//   The screens' data set differs in a few rows, so that rules reading the wrong row show:
//   the field's dock is numbered 2 (the Dock row of the field's id does not exist); a third
//   decoration 403 is priced in hearts (50), a fourth 404 belongs to field 2 and costs 1,500
//   gems; DecoLevels rows 1 -> 2 -> 3 give 10, 20 and 30
//   hearts and cost 200 and 400 to reach the next (row 3 is the last, its cost column 0);
//   an ad gold offer stays open 180 s (Config 213); quests 11 to 13 stand off the quest line,
//   for the quest bar's leads: stall 302's process level, delivery 202's move level (the
//   delivery of stall 302) and buying decoration 401; manager 1004's levels go on past
//   level 2 (ManagerAbility 42 -> 4203 -> ... -> 4231, level 31 the last), a card and a
//   heart each; prestige tiers 3 to 7 follow one another after tier 2 (which stays the last
//   one reached by paging on from tier 1), each as tier 2 (100,000 gold) with a gold rate of
//   its id less one; the car booster 4 sorts first (sortOrder 0), and a booster 5 belongs to
//   field 2; the Shop rows are those the shop window
//   lays out (1-3 manager boxes: goods 21 by ad (one draw of box 3: Common 0.125, Rare 0.1,
//   Legendary 0.775), 22/23 hearts 1,500/13,500, 24/25 gems 1,500/100, where 22 and 24 draw
//   twice from box 2, which holds manager 1005 alone, and 23 and 25 ten times from box 1; 11-16 the Gem page: 11 granted outright (100 gems), 12 by ad 12 (10 gems), 13
//   gems 50 (500 hearts), 14 hearts 1,500 (1,000 gold), 15 gems 1,500 (2,500 hearts), 16
//   without goods; 21-24 packages: goods 12 no-ads [no-ads, 100 gems, 50 gems] limit 1, 13
//   [1,000 gold, box x3, 1,500 gems, manager 1005] limit 3, 14 [manager 1005, manager 1003]
//   limit 1, 15 [box x1, manager 1005] limit 3), with their goods, rewards and packages added
//   beside the fixture's; attendance level 2 (rows 8 to 14) gives gold, hearts, gems, ten
//   manager boxes, manager 1005, gold and, on day 7, gems, then leads to level 3, which has
//   only its day 1 (row 15);
// - the fixture's PoolSettings asset, which lists no pools, so that a test can make the pools
//   it needs through Tamlib::GamePoolManager::setTablePools;
// - the screens' port for the harbour (GameFieldScreens) installed, and a view-point canvas
//   (-5, untagged) handed to the screens through GameScreenServices::viewPointCanvas;
// - the ad requests answered by the scripted answer `adsAnswer` (watched, at once), which a
//   test may change through GameAdsManager::setTestAnswer; the placements asked for are in
//   GameAdsManager::testRequests().
//
// The harbour. startHarbour() makes a harbour root as the field scene has it, without its
// start-up: a CoreGame handed to GameManager (mode Core) with its dock (id 2) at `dockAt`,
// the field scene's camera rig with its controller and view points (ids 1 to 4; a flight
// takes a second), and an ad gold reward system; addStall, addFishingSpot and addDeco add a content
// with its sign at a world position. cameraLooksAt() is the point a flight's camera frames
// (the target a finished flight was sent to). Nothing of it runs by itself: the field's
// own start-up is the harbour tests' business.
//
// Driving: windows are opened, driven and closed only the player's way. A stand-in window's
// buttons run `action` (set it to what the tap should do, for example open a window
// through WindowHelper) and onClose; tapButton(name) taps a button by name at its centre and
// steps the frame in which the tap lands; tapAt(point) taps a screen point; pressBack() the
// back key. Frames are 1/32 s (frame(), frames(n)); engine::Time's time scale may be changed.
//
// Reading: sounds() are the names of the sound groups played, oldest first; bus() the raises
// of the camera-touch event ("SetActiveTouch(false)") and of the UI events ("RefreshNoAds"),
// oldest first; clearCaptures() forgets both.
//
// A screen Part's own tests add its window templates through WindowTemplates::registerAll;
// the main-window stand-in gives way to the real main window once that exists.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/screens/manager/GameFieldScreens.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIGameWindow.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "tests/game/data/RulesFixture.h"

class CoreGame;
class Deco;
class FishingSpot;
class Stall;

namespace screens_test {

inline constexpr float kFrame = 1.0f / 32.0f;

// A window of the stand-in templates: a full-screen back block, a 600 x 400 content panel
// and two buttons on it, "<Short>ActionButton" (runs `action`) and "<Short>CloseButton"
// (onClose), where <Short> is the window name without "UI" and "Window" ("TestA"). Each
// stand-in sits at its own place on the screen, so a window's buttons are not covered by
// the content of the windows above it. The back key counts in `backCount` and closes the
// window unless `closeOnBack` is false (as the main window asks to quit instead).
class ScreenTestWindow : public UIGameWindow {
 public:
  void back() override;
  void onAction();

  std::function<void()> action;
  int backCount = 0;
  bool closeOnBack = true;
};

class ScreenFixture : public rules_test::RulesTest {
 public:
  static void SetUpTestSuite();

 protected:
  static constexpr std::string_view MainWindowPath = "UI/TestWindow/UIMainWindow";
  static constexpr std::string_view TestAWindowPath = "UI/TestWindow/UITestAWindow";
  static constexpr std::string_view TestBWindowPath = "UI/TestWindow/UITestBWindow";

  void SetUp() override;
  void TearDown() override;

  // Opens the main-window stand-in as the harbour does at start (navigation "Main", no back
  // block; the back key only counts there) and steps past its opening fade.
  ScreenTestWindow* openMainWindow();
  // Opens a stand-in through the manager, as the openers do; for `action`s.
  static ScreenTestWindow* openTestWindow(std::string_view path, UIGameWindowCreateData createData = {});

  static void frame();
  static void frames(int count);
  // Taps the button of that name and steps a frame; false when no such button is active or
  // something else covers its centre.
  static bool tapButton(std::string_view name);
  // Taps the screen point and steps a frame.
  static void tapAt(engine::Vector2 point);
  // The centre of the named active button on the screen (the origin when there is none).
  static engine::Vector2 buttonCenter(std::string_view name);
  static void pressBack();

  // The harbour (see above); startHarbour makes it once per test.
  CoreGame& startHarbour();
  Stall& addStall(int id, engine::Vector3 signAt);
  engine::Vector3 cameraLooksAt();
  FishingSpot& addFishingSpot(int id, engine::Vector3 signAt);
  Deco& addDeco(int id, engine::Vector3 signAt);
  static constexpr engine::Vector3 dockAt{10.0f, 0.0f, 20.0f};

  std::vector<std::string> sounds() const;
  const std::vector<std::string>& bus() const { return m_bus; }
  void clearCaptures();

  GameUIManager* manager = nullptr;
  engine::Ref<engine::Canvas> rootCanvas;
  engine::Ref<engine::Canvas> messageBoxCanvas;
  engine::Ref<engine::Canvas> tutorialCanvas;
  engine::Ref<engine::Canvas> fieldCanvas;
  engine::Ref<engine::Canvas> viewPointCanvas;
  engine::Ref<engine::CanvasGroup> screenBlock;
  engine::Ref<engine::Transform> boxDummy;

  int loadingCount = 0;
  bool cutScenePlaying = false;
  bool tutorialRunning = false;
  std::vector<int> tutorialRuns;

 private:
  void onBusEvent(Tamlib::Events::BaseEventArgs* args);

  std::vector<std::string> m_bus;
  GameFieldScreens m_fieldScreens;
  engine::Ref<CoreGame> m_harbour;
};

}  // namespace screens_test
