/*
 * Plays short tutorial chains from a private Tutorial table through TutorialManager and checks how
 * steps open, take taps, record their rows, hand on to the next row and get disposed. A test runs
 * a row id, advances time with frames(), then looks at the current step, the tutorial canvas, the
 * screen block, the camera's touch and TutorialDB. Frame counts are the rows' times in frames of
 * 1/32 s, so 0.25 s is 8 and 0.125 s is 4, with a frame or two added for the changeover. The table
 * is loaded once for the suite, while the tutorial manager, the tags and the log capture last for
 * one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tutorial/ButtonTutorial.h"
#include "app/tutorial/DialogTutorial.h"
#include "app/tutorial/Tutorial.h"
#include "app/tutorial/TutorialManager.h"
#include "app/tutorial/TutorialTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/data/tutorial/TutorialTagRegistry.h"
#include "game/field/camera/CameraController.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/widgets/UIFocusPanel.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/TempDir.h"

namespace tutorial_test {
namespace {

using screens_test::ScreenFixture;

// A small chain set of its own, so that each row shows one behaviour: group 10 a dialog, a
// button without focus that holds the panel and a button with focus; group 20 a button whose
// tag no object carries, then a dialog; 30 a dialog whose template is missing; 40 a camera
// step; 50 a focusing dialog whose tag no object carries, then 51.
constexpr const char* kRows = R"([
  {"id": 10, "groupId": 10, "nextId": 11, "prefabName": "DialogTutorial", "tagName": "", "focusType": "None", "useFocus": false, "holdFocus": false, "focusFadeTime": 0.5, "focusScaleTime": 0.5, "openDelayTime": 0.5, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 9401, "descId": 9411, "useSkip": false},
  {"id": 11, "groupId": 10, "nextId": 12, "prefabName": "ButtonTutorial", "tagName": "TestButton", "focusType": "Rect", "useFocus": false, "holdFocus": true, "focusFadeTime": 0.5, "focusScaleTime": 0.5, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 0, "descId": 0, "useSkip": false},
  {"id": 12, "groupId": 10, "nextId": 0, "prefabName": "ButtonTutorial", "tagName": "TestButton", "focusType": "Rect", "useFocus": true, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 0, "descId": 0, "useSkip": false},
  {"id": 20, "groupId": 20, "nextId": 21, "prefabName": "ButtonTutorial", "tagName": "NoSuchTag", "focusType": "Rect", "useFocus": true, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 0, "descId": 0, "useSkip": false},
  {"id": 21, "groupId": 20, "nextId": 0, "prefabName": "DialogTutorial", "tagName": "", "focusType": "None", "useFocus": false, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 9401, "descId": 9412, "useSkip": false},
  {"id": 30, "groupId": 30, "nextId": 0, "prefabName": "NoSuchTutorial", "tagName": "", "focusType": "None", "useFocus": false, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 0, "descId": 0, "useSkip": false},
  {"id": 40, "groupId": 40, "nextId": 0, "prefabName": "MoveCameraTutorial", "tagName": "NoSuchTag", "focusType": "None", "useFocus": false, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 0, "descId": 0, "useSkip": false},
  {"id": 41, "groupId": 40, "nextId": 0, "prefabName": "MoveCameraTutorial", "tagName": "TestTarget", "focusType": "None", "useFocus": false, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 0, "descId": 0, "useSkip": false},
  {"id": 50, "groupId": 50, "nextId": 51, "prefabName": "DialogTutorial", "tagName": "NoSuchTag", "focusType": "Circle", "useFocus": true, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 9401, "descId": 9411, "useSkip": false},
  {"id": 51, "groupId": 50, "nextId": 0, "prefabName": "DialogTutorial", "tagName": "", "focusType": "None", "useFocus": false, "holdFocus": false, "focusFadeTime": 0.25, "focusScaleTime": 0.25, "openDelayTime": 0.25, "openEventTime": 0.0, "closeEventTime": 0.25, "closeDelayTime": 0.125, "nameId": 9401, "descId": 9412, "useSkip": false}
])";

// Joins the screen fixture with the tutorial's own global state. What a test starts has to be
// undone in TearDown, because the manager, the tag registry and the tables are reached through
// statics that outlive the fixture object.
class TutorialManagerTest : public ScreenFixture {
 public:
  // The table manager is made afresh with this set's Tutorial table first; the screens'
  // tables join it, and the next suite of the program starts from a fresh manager again.
  static void SetUpTestSuite() {
    GameTableManager::releaseInstance();
    // Static, so the folder stays until the program ends and not just until this function returns.
    static testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Table");
    std::ofstream(assets.path() / "Table" / "TutorialTable.json") << kRows;
    // The assets root is switched for this one load and put back before ScreenFixture's own
    // set-up, which therefore finds its assets under the usual root.
    const std::filesystem::path before = engine::Resources::assetsRoot();
    engine::Resources::setAssetsRoot(assets.path());
    static_cast<Tamlib::TableManager<GameTableManager>&>(*GameTableManager::instance())
        .load<TutorialTable>(static_cast<int>(eTable::Tutorial), GameTableManager::assetPath(eTable::Tutorial), "", "");
    engine::Resources::setAssetsRoot(before);
    ScreenFixture::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    ScreenFixture::TearDownTestSuite();
    GameTableManager::releaseInstance();
  }

 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The rows name their step by prefabName, so the templates must be registered before a test
    // calls run(). A name without a template, as in row 30, makes the run fail with a logged
    // error.
    TutorialTemplates::registerAll();
    // Created last, so the capture begins after the fixture's own set-up has logged whatever it
    // logs.
    logs = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    // Dispose comes first, while the manager and the fixture's canvases still exist, since the
    // steps and the focus panel sit on the tutorial canvas. Releasing the instance then gives the
    // next test a new manager, and clearing the tags keeps this test's names out of it.
    TutorialManager::instance()->Dispose();
    TutorialManager::releaseInstance();
    TutorialTagRegistry::clear();
    ScreenFixture::TearDown();
  }

  static TutorialManager& tutorials() { return *TutorialManager::instance(); }
  // Gives 0 both when no step is current and when the step has no row. No row in kRows has the id
  // 0, so the tests can read it as "nothing is running".
  static int stepId() {
    const Tutorial* step = tutorials().current();
    return step && step->tutorialRow() ? step->tutorialRow()->id() : 0;
  }
  // The steps still on the tutorial canvas (a destroyed one is gone after its frame).
  int stepsOnCanvas() const { return static_cast<int>(tutorialCanvas->getComponentsInChildren<Tutorial>().size()); }
  int panelsOnCanvas() const { return static_cast<int>(tutorialCanvas->getComponentsInChildren<UIFocusPanel>().size()); }
  bool screenBlocked() const { return screenBlock->blocksRaycasts(); }
  static bool recorded(int id) { return DBHelper::get<TutorialDB>()->contain(id); }

  // A 200 x 100 button on the root canvas that the rows' "TestButton" names.
  engine::Button* addTaggedButton() {
    engine::GameObject* object = engine::GameObject::create("TestTaggedButton", rootCanvas->transform());
    object->addComponent<engine::RectTransform>()->setSizeDelta({200.0f, 100.0f});
    object->addComponent<engine::Image>();
    auto* button = object->addComponent<engine::Button>();
    button->onClick() += [this] { ++buttonTaps; };
    object->addComponent<TutorialObjectListener>()->setTutorialTagName("TestButton");
    return button;
  }
  void tapDialog() { tapAt({540.0f, 1800.0f}); }

  std::unique_ptr<engine::LogCapture> logs;
  // Adds up over the whole test and is not reset between steps, so expectations give running
  // totals.
  int buttonTaps = 0;
};

TEST_F(TutorialManagerTest, RunsThatCannotStartCreateNothing) {
  CoreGame& game = startHarbour();
  openMainWindow();
  // Puts row 10 on record beforehand, so that the "completed row" case is refused for that reason
  // alone. The forced run at the end relies on the same record.
  DBHelper::get<TutorialDB>()->complete(10, 10);
  struct Case {
    const char* name;
    int id;
    const char* logged;  // a part of the error logged, or "" for none
  };
  const Case cases[] = {
      {"zero", 0, ""},
      {"negative", -3, ""},
      {"completed row", 10, ""},
      {"missing row", 999, "Table Tutorial has no row 999"},
      {"missing template", 30, "the resource Tutorial/NoSuchTutorial of row 30 is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs->clear();
    tutorials().run(c.id, false);
    frames(4);
    EXPECT_FALSE(tutorials().isRunning());
    EXPECT_EQ(stepsOnCanvas(), 0);
    EXPECT_FALSE(screenBlocked());
    EXPECT_TRUE(game.cameraController()->isActiveTouch());
    // Searching for an empty string succeeds at position 0, so for the cases that log nothing this
    // line holds whatever the text is. The error count on the next line is what proves their
    // silence.
    EXPECT_EQ(logs->text().find(c.logged) != std::string::npos, true) << logs->text();
    EXPECT_EQ(logs->count(engine::LogType::Error), std::string_view(c.logged).empty() ? 0u : 1u) << logs->text();
  }
  // The same id was refused in the loop above, so the second argument is the one thing that
  // differs here.
  tutorials().run(10, true);
  EXPECT_EQ(stepId(), 10) << "forceRun runs a completed row";
}

TEST_F(TutorialManagerTest, DialogTakesTheTapOnlyAfterItsFadeAndWaitThenTheChainGoesOn) {
  CoreGame& game = startHarbour();
  openMainWindow();
  addTaggedButton();
  tutorials().run(10, false);
  EXPECT_TRUE(screenBlocked()) << "touches are blocked until the step begins";
  EXPECT_FALSE(game.cameraController()->isActiveTouch());
  auto* dialog = dynamic_cast<DialogTutorial*>(tutorials().current());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->textName()->text(), "Captain");
  EXPECT_EQ(dialog->textDesc()->text(), "Welcome to the harbour");
  // The step object exists from run() on, but it stays invisible through its open delay. That is
  // why its texts can be checked before any frame has passed.
  EXPECT_EQ(dialog->canvasGroup()->alpha(), 0.0f);
  // These 32 frames make 1.0 s, short of the 1.1 s at which the dialog starts to take taps. The 8
  // frames after the first tap bring the total to 1.25 s, so the next tap counts.
  frames(16 + 8 + 8);  // 0.5 s delay, 0.25 s fade, then 0.25 s of the 0.35 s wait
  tapDialog();
  frames(8);
  EXPECT_FALSE(recorded(10)) << "a tap within 0.5 + 0.25 + 0.35 s is ignored";
  EXPECT_EQ(panelsOnCanvas(), 0) << "a dialog without focus brings no focus panel";
  tapDialog();
  // The row is recorded at the tap itself, before the fade-out, so progress does not depend on the
  // closing animation running to its end.
  EXPECT_TRUE(recorded(10));
  EXPECT_EQ(sounds().back(), "fx_ui_btn_main");
  tapDialog();  // a second tap while it fades out changes nothing
  frames(8 + 4 + 1);
  EXPECT_EQ(stepId(), 11) << "0.25 s fade-out and 0.125 s close delay, then the next row";
  EXPECT_TRUE(game.cameraController()->isActiveTouch() == false) << "the next step took touch again";
  // Row 11 is current but not yet on record, and the extra tap has not added row 10 a second time.
  EXPECT_EQ(DBHelper::get<TutorialDB>()->tutorialIds(), (std::vector<int>{10}));
}

TEST_F(TutorialManagerTest, ButtonWithoutFocusDimsTheScreenAndHoldFocusKeepsThePanelForTheNextStep) {
  startHarbour();
  openMainWindow();
  engine::Button* button = addTaggedButton();
  // A run may start in the middle of a group; the chain goes on from there by nextId, and row 10
  // is neither played nor recorded.
  tutorials().run(11, false);
  frames(8 + 1);  // the 0.25 s delay: the step begins
  auto* step = dynamic_cast<ButtonTutorial*>(tutorials().current());
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(step->button(), button);
  ASSERT_NE(step->buttonCanvas(), nullptr);
  EXPECT_TRUE(step->buttonCanvas()->overrideSorting());
  EXPECT_FALSE(step->buttonCanvas()->pixelPerfect());
  // One above the tutorial canvas is what lets the button get taps over the step's own block. With
  // an equal or lower order the block could take them.
  EXPECT_EQ(step->buttonCanvas()->sortingOrder(), tutorialCanvas->sortingOrder() + 1);
  UIFocusPanel* panel = tutorials().getOrCreateFoucsPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(screenBlocked());
  // 0 to 0.8 over 0.5 s, out-quad: 0.8 * (1 - (1 - t)^2).
  const float fade = panel->canvasGroup()->alpha();
  // One frame into the fade t is 1/16, which gives 0.8 * (1 - (15/16)^2), about 0.097, just below
  // the bound.
  EXPECT_LT(fade, 0.1f);
  frames(8);
  // Halfway, at t = 0.5, the formula gives 0.8 * 0.75 = 0.6. One frame further, at t = 9/16, it
  // gives about 0.647, so the tolerance leaves room for a frame's difference.
  EXPECT_NEAR(panel->canvasGroup()->alpha(), 0.6f, 0.06f);
  // Together with the 8 frames before, this makes 17, one more than the 16 of the 0.5 s fade, so
  // the end value is reached and can be compared closely.
  frames(9);
  EXPECT_FLOAT_EQ(panel->canvasGroup()->alpha(), 0.8f);
  EXPECT_FALSE(screenBlocked()) << "released once the fade has ended";

  tapAt({20.0f, 20.0f});  // off the button: the step's block takes it
  EXPECT_EQ(buttonTaps, 0);
  ASSERT_TRUE(tapButton("TestTaggedButton")) << "the lifted button takes taps above the tutorial canvas";
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_TRUE(recorded(11));
  frames(8 + 4 + 2);
  EXPECT_EQ(stepId(), 12);
  // Comparing pointers shows that this is the same panel object and not one closed and made again
  // between the steps.
  EXPECT_EQ(tutorials().getOrCreateFoucsPanel(), panel) << "holdFocus kept the panel for the next step";
  EXPECT_EQ(panelsOnCanvas(), 1);

  // Row 12 waits 0.25 s before it begins and then needs 0.25 s for its focus. The 24 frames cover
  // both with 8 to spare.
  frames(8 + 16);
  ASSERT_TRUE(tapButton("TestTaggedButton"));
  frames(8 + 4 + 2);
  EXPECT_FALSE(tutorials().isRunning());
  EXPECT_EQ(panelsOnCanvas(), 0) << "the first later step without holdFocus removes the panel";
  EXPECT_EQ(button->getComponent<engine::Canvas>(), nullptr) << "the canvas the step added is gone";
  ASSERT_TRUE(tapButton("TestTaggedButton"));
  // One tap in row 11, one in row 12 and one after the chain. The last shows that the button works
  // as before once its added canvas has been removed.
  EXPECT_EQ(buttonTaps, 3);
  EXPECT_EQ(DBHelper::get<TutorialDB>()->tutorialIds(), (std::vector<int>{11, 12}));
}

// A button that another window covers takes no tap, so the step does not lift it there: it
// waits, hidden and with every touch free, and begins once that window has gone.
TEST_F(TutorialManagerTest, AButtonStepWaitsUntilTheWindowOverItsButtonHasClosed) {
  startHarbour();
  openMainWindow();
  engine::Button* button = addTaggedButton();
  openTestWindow(TestAWindowPath);
  frames(8 + 1);
  tutorials().run(12, false);
  // The row's open delay is over after 8 of these 24 frames, so what still holds the step back is
  // the window and not the delay.
  frames(8 + 16);
  auto* step = dynamic_cast<ButtonTutorial*>(tutorials().current());
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->button(), nullptr) << "nothing is lifted under the window";
  EXPECT_EQ(panelsOnCanvas(), 0);
  EXPECT_FALSE(screenBlocked());
  ASSERT_TRUE(tapButton("TestACloseButton")) << "the window over the button takes its taps";
  frames(8 + 2);
  EXPECT_EQ(step->button(), button) << "the step begins once the window has gone";
  EXPECT_EQ(panelsOnCanvas(), 1);
  // Lets the 0.25 s focus tween of row 12 finish before the button is tapped.
  frames(8 + 1);
  ASSERT_TRUE(tapButton("TestTaggedButton"));
  EXPECT_TRUE(recorded(12));
  EXPECT_EQ(buttonTaps, 1);
}

TEST_F(TutorialManagerTest, CameraTouchComesBackOnlyWhenTheMainWindowIsTheOnlyWindow) {
  struct Case {
    const char* name;
    bool mainWindow;
    bool otherWindow;
    bool touch;
  };
  const Case cases[] = {
      {"main window only", true, false, true},
      {"main and another window", true, true, false},
      {"no window", false, false, false},
  };
  CoreGame& game = startHarbour();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mainWindow && !manager->existWindow("UIMainWindow")) openMainWindow();
    if (c.otherWindow) openTestWindow(TestAWindowPath);
    frames(8);
    DBHelper::get<TutorialDB>()->comleteAll();
    // Row 21 is the last of its group, so a single dialog both starts and ends the run. It has to
    // be forced, because the row is already on record.
    tutorials().run(21, true);
    // The delay and the fade take 8 frames each. The 0.35 s wait is 11.2 frames, hence 12, and one
    // more lets the dialog become ready for the tap.
    frames(8 + 8 + 12 + 1);
    tapDialog();
    frames(8 + 4 + 2);
    EXPECT_FALSE(tutorials().isRunning());
    EXPECT_EQ(game.cameraController()->isActiveTouch(), c.touch);
  }
}

TEST_F(TutorialManagerTest, ARecordedGroupCountsAllItsRowsAfterAReload) {
  // Just row 10 is recorded before the save. Rows 11 and 12 count as done after the reload because
  // they share its group, while group 20 stays open.
  DBHelper::get<TutorialDB>()->complete(10, 10);
  ASSERT_TRUE(GameDatabaseManager::instance()->saveAll().allSaved());
  restart().loadOrCreate();
  for (int id : {10, 11, 12}) EXPECT_TRUE(recorded(id)) << id;
  EXPECT_FALSE(recorded(20));
  // Without forceRun a row that counts as done through its group is refused just like one recorded
  // by itself.
  tutorials().run(12, false);
  EXPECT_FALSE(tutorials().isRunning());
}

// A step whose tag no object carries cannot point at anything: it is logged, releases the
// block and the camera's touch as a close does, records its row and closes, and the chain
// goes on.
TEST_F(TutorialManagerTest, AStepWhoseTagIsAbsentPassesAndTheChainGoesOn) {
  struct Case {
    const char* name;
    int id;
    int nextId;
  };
  const Case cases[] = {
      {"button", 20, 21},
      {"focusing dialog", 50, 51},
      {"camera", 40, 0},
  };
  CoreGame& game = startHarbour();
  openMainWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs->clear();
    tutorials().run(c.id, false);
    // Covers the 0.25 s open delay, the 0.125 s close delay and two frames over. With the 0.25 s
    // close fade a step would need 20 frames, so a step that passes this way does not wait for
    // that fade.
    frames(8 + 4 + 2);
    EXPECT_TRUE(recorded(c.id));
    // For the camera case 0 means that the chain has ended, since row 40 has no next row.
    EXPECT_EQ(stepId(), c.nextId);
    EXPECT_NE(logs->text().find("row " + std::to_string(c.id) + " points at the tag \"NoSuchTag\""), std::string::npos)
        << logs->text();
    // Checked just where the chain ends. In the other cases a following step is already current
    // and has its own hold on the block and the camera.
    if (c.nextId == 0) {
      EXPECT_FALSE(screenBlocked());
      EXPECT_TRUE(game.cameraController()->isActiveTouch());
    }
    // Drops the step that followed, row 21 or 51, so that the next case starts with nothing
    // running.
    tutorials().Dispose();
  }
}

TEST_F(TutorialManagerTest, ACameraStepFliesToItsTargetAndClosesOnArrival) {
  CoreGame& game = startHarbour();
  openMainWindow();
  engine::GameObject* target = engine::GameObject::create("TestTarget");
  target->transform()->setPosition({30.0f, 0.0f, 40.0f});
  target->addComponent<TutorialObjectListener>()->setTutorialTagName("TestTarget");
  tutorials().run(41, false);
  // The step has begun but the camera is still on its way, so the row must not be on record yet.
  frames(8 + 1);
  EXPECT_FALSE(recorded(41));
  // These 2 s leave time for the flight and for the close after it.
  frames(64);
  EXPECT_TRUE(recorded(41));
  EXPECT_FALSE(tutorials().isRunning());
  EXPECT_NEAR(cameraLooksAt().x, 30.0f, 0.01f);
  EXPECT_NEAR(cameraLooksAt().z, 40.0f, 0.01f);
  EXPECT_TRUE(game.cameraController()->isActiveTouch());
}

// A step run while another closes becomes the current one and the other finishes by
// itself; disposing the manager (the scene switch) then leaves no step, and the disposed
// steps' pending fades, delays and panel tweens call nothing back.
TEST_F(TutorialManagerTest, DisposeLeavesNoStepAndNoPendingCallback) {
  startHarbour();
  openMainWindow();
  addTaggedButton();
  tutorials().run(10, false);
  // 37 frames are about 1.16 s, just past the 1.1 s from which row 10 takes a tap.
  frames(16 + 8 + 12 + 1);
  tapDialog();  // row 10 fades out
  tutorials().run(12, false);
  EXPECT_EQ(stepId(), 12);
  // Row 10 needs 12 frames to fade out and wait before it starts row 11, which then replaces row
  // 12 as the current step.
  frames(8 + 4 + 2);
  EXPECT_EQ(stepId(), 11) << "the closing step went on to its own next row";
  EXPECT_EQ(stepsOnCanvas(), 2) << "row 12 is still alive beside it";
  frames(1);  // both begin their focus tweens
  tutorials().Dispose();
  // Destroyed objects leave the canvas with the frame, so the counts are right only after one has
  // run.
  frames(1);
  EXPECT_EQ(stepsOnCanvas(), 0);
  EXPECT_EQ(panelsOnCanvas(), 0);
  EXPECT_FALSE(tutorials().isRunning());
  // 2 s is longer than the waits and fades in these rows, so a callback left over would have fired
  // by now.
  frames(64);
  EXPECT_EQ(stepsOnCanvas(), 0) << "nothing a disposed step waited for started a step";
  EXPECT_FALSE(screenBlocked());
  // The tap gets through because the button is free again. The rows stay unrecorded, as the
  // disposed steps no longer listen to it.
  ASSERT_TRUE(tapButton("TestTaggedButton"));
  EXPECT_FALSE(recorded(11));
  EXPECT_FALSE(recorded(12));
}

// An editor-bound action in the step's dispose action list (here: close the last window) runs
// when the step is disposed after closing.
TEST_F(TutorialManagerTest, TheDisposeActionsRunWhenTheStepGoes) {
  openMainWindow();
  openTestWindow(TestAWindowPath);
  frames(8);
  tutorials().run(21, false);
  Tutorial* step = tutorials().current();
  ASSERT_NE(step, nullptr);
  // The action is a pair of object and member function. It is bound to the step itself, so it must
  // run while the step still exists.
  step->addDisposeEvent({step, &Tutorial::onCloseLastWindow});
  frames(8 + 8 + 12 + 1);
  // The window is still open just before the tap, so adding the action or showing the dialog has
  // not closed it.
  EXPECT_TRUE(manager->existWindow("UITestAWindow"));
  tapDialog();
  // 14 frames see the step closed and disposed, and the last 8 give the window time to close.
  frames(8 + 4 + 2 + 8);
  EXPECT_FALSE(tutorials().isRunning());
  EXPECT_FALSE(manager->existWindow("UITestAWindow")) << "the last window closed with the step";
  EXPECT_TRUE(manager->existWindow("UIMainWindow"));
}

}  // namespace
}  // namespace tutorial_test
