#include "game/screens/manager/GameUIManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Camera.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/manager/AutoAttachRenderCameraToCanvas.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

constexpr float kFadeStep = kFrame / UIGameWindow::FadeSeconds;  // alpha per frame of a window fade

class GameUIManagerTest : public ScreenFixture {
 protected:
  // Taps the main window's button, which opens window A with the create data, and steps
  // past A's opening.
  ScreenTestWindow* openAFromMain(ScreenTestWindow& main, UIGameWindowCreateData data = {}) {
    ScreenTestWindow* a = nullptr;
    main.action = [&a, data] { a = openTestWindow(TestAWindowPath, data); };
    EXPECT_TRUE(tapButton("MainActionButton"));
    frames(8);
    main.action = nullptr;
    return a;
  }
};

TEST_F(GameUIManagerTest, StartFindsTheTutorialCanvasAndTheCameraJoinsTheRootCanvas) {
  EXPECT_EQ(manager->tutorialCanvas(), tutorialCanvas.get());
  EXPECT_EQ(manager->getRootCanvas(), rootCanvas.get());
  EXPECT_EQ(manager->ui3DController()->boxDummy(), boxDummy.get());
  EXPECT_FALSE(screenBlock->blocksRaycasts());  // released

  engine::GameObject* cameraObject = engine::GameObject::create("UICamera");
  auto* camera = cameraObject->addComponent<engine::Camera>();
  cameraObject->addComponent<AutoAttachRenderCameraToCanvas>();
  EXPECT_EQ(rootCanvas->worldCamera(), camera);
}

TEST_F(GameUIManagerTest, TwoWindowsOverTheMainWindowKeepTheirNavigationAndTurnCameraTouchOffUntilTheLastCloses) {
  ScreenTestWindow* main = openMainWindow();
  EXPECT_TRUE(bus().empty());  // the main window leaves camera touch as it is

  engine::Ref<ScreenTestWindow> a(openAFromMain(*main));
  ASSERT_TRUE(a);
  engine::Ref<ScreenTestWindow> b;
  a->action = [&] { b = openTestWindow(TestBWindowPath); };
  ASSERT_TRUE(tapButton("TestAActionButton"));
  frames(8);
  ASSERT_TRUE(b);
  EXPECT_EQ(bus(), (Lines{"SetActiveTouch(false)", "SetActiveTouch(false)"}));
  EXPECT_EQ(manager->navigationOrder(), (Lines{"Main", "Default"}));
  EXPECT_EQ(manager->navigation("Default"), (Lines{"UITestAWindow", "UITestBWindow"}));
  EXPECT_EQ(manager->getPrevWindow("UITestAWindow"), main);
  EXPECT_EQ(manager->getPrevWindow("UITestBWindow"), a.get());
  EXPECT_EQ(manager->windowCount(), 3);

  ASSERT_TRUE(tapButton("TestBCloseButton"));
  frames(8);
  EXPECT_FALSE(manager->existWindow("UITestBWindow"));
  EXPECT_EQ(bus().size(), 2u);  // back on A: touch stays off

  ASSERT_TRUE(tapButton("TestACloseButton"));
  frames(8);
  EXPECT_EQ(bus(), (Lines{"SetActiveTouch(false)", "SetActiveTouch(false)", "SetActiveTouch(true)"}));
  EXPECT_EQ(manager->navigationOrder(), Lines{"Main"});
  EXPECT_EQ(manager->currentNavigationName(), "Main");
  EXPECT_EQ(manager->getLastWindow(), main);
  EXPECT_EQ(manager->windowCount(), 1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(sounds(), (Lines{std::string(eSound::Se_BtnClose), std::string(eSound::Se_BtnClose)}));
}

TEST_F(GameUIManagerTest, TheWindowBelowFadesOutAndTakesNoTapsThenFadesBackIn) {
  ScreenTestWindow* main = openMainWindow();
  engine::CanvasGroup* group = main->canvasGroup();
  int mainTaps = 0;
  engine::Ref<ScreenTestWindow> a;
  main->action = [&] {
    ++mainTaps;
    a = openTestWindow(TestAWindowPath);
  };
  const engine::Vector2 mainButton = buttonCenter("MainActionButton");
  ASSERT_TRUE(tapButton("MainActionButton"));
  // The fade steps in the tap's frame already: 1 - k/6.4 after k frames, 0 in the 7th.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f - k * kFadeStep);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    frame();
  }
  EXPECT_EQ(group->alpha(), 0.0f);
  frames(2);

  tapAt(mainButton);  // lands on A's back block
  EXPECT_EQ(mainTaps, 1);
  EXPECT_FALSE(tapButton("MainActionButton"));

  ASSERT_TRUE(tapButton("TestACloseButton"));
  EXPECT_FLOAT_EQ(group->alpha(), kFadeStep);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  frames(6);
  EXPECT_EQ(group->alpha(), 1.0f);
  frames(2);
  main->action = [&] { ++mainTaps; };
  ASSERT_TRUE(tapButton("MainActionButton"));
  EXPECT_EQ(mainTaps, 2);
}

TEST_F(GameUIManagerTest, WithoutThePreviousWindowEventTheWindowBelowStaysVisibleButUntouchable) {
  ScreenTestWindow* main = openMainWindow();
  UIGameWindowCreateData data;
  data.usePrevWindowEvent = false;
  data.activeBackBlock = false;  // so a tap beside A's content reaches the main window's place
  engine::Ref<ScreenTestWindow> a(openAFromMain(*main, data));
  ASSERT_TRUE(a);
  EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
  EXPECT_FALSE(main->canvasGroup()->interactable());
  EXPECT_FALSE(a->backBlock()->gameObject()->activeSelf());

  int mainTaps = 0;
  main->action = [&] { ++mainTaps; };
  tapAt(buttonCenter("MainActionButton"));
  EXPECT_EQ(mainTaps, 0);

  ASSERT_TRUE(tapButton("TestACloseButton"));
  EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);  // no fade-in either
  EXPECT_TRUE(main->canvasGroup()->interactable());
  frames(8);
  ASSERT_TRUE(tapButton("MainActionButton"));
  EXPECT_EQ(mainTaps, 1);
}

TEST_F(GameUIManagerTest, ClosingDuringTheOpeningFadeStopsItAndFadesOutFromFullAlpha) {
  ScreenTestWindow* main = openMainWindow();
  UIGameWindowCreateData data;
  data.usePrevWindowEvent = false;
  engine::Ref<ScreenTestWindow> a;
  main->action = [&] { a = openTestWindow(TestAWindowPath, data); };
  ASSERT_TRUE(tapButton("MainActionButton"));
  frames(3);
  ASSERT_TRUE(a);
  EXPECT_FLOAT_EQ(a->canvasGroup()->alpha(), 3 * kFadeStep);
  EXPECT_TRUE(a->screenBlock()->gameObject()->activeSelf());

  a->close();  // as a caller closes it, before the player could
  EXPECT_EQ(a->canvasGroup()->alpha(), 1.0f);
  frame();
  EXPECT_FLOAT_EQ(a->canvasGroup()->alpha(), 1.0f - kFadeStep);
  EXPECT_TRUE(a->screenBlock()->gameObject()->activeSelf());  // the closing's, not the opening's end
  frames(6);
  EXPECT_FALSE(manager->existWindow("UITestAWindow"));
  EXPECT_TRUE(main->canvasGroup()->interactable());
}

TEST_F(GameUIManagerTest, TheCloseLastCallbackRunsOnceTheWindowIsGoneFromTheManager) {
  ScreenTestWindow* main = openMainWindow();
  std::vector<bool> openWhenCalled;
  UIGameWindowCreateData data;
  data.closeLastCallback = [&] { openWhenCalled.push_back(GameUIManager::instance()->existWindow("UITestAWindow")); };
  openAFromMain(*main, data);
  ASSERT_TRUE(tapButton("TestACloseButton"));
  frames(5);
  EXPECT_TRUE(openWhenCalled.empty());  // still fading out
  frames(3);
  EXPECT_EQ(openWhenCalled, std::vector<bool>{false});
}

// The build-skip window, after its message opened the shop, closes at once although the
// message and the shop lie above it: the main window fades in under the shop and camera touch
// comes back on while the shop is open. Kept as the window rules have it.
TEST_F(GameUIManagerTest, ClosingAWindowAtOnceUnderOthersBringsTheMainWindowBackUnderThem) {
  ScreenTestWindow* main = openMainWindow();
  engine::Ref<ScreenTestWindow> skip(openAFromMain(*main));  // window A plays the build-skip window
  ASSERT_TRUE(skip);
  engine::Ref<ScreenTestWindow> shop;
  skip->action = [&] {
    UIMsgWindowCreateData message;
    message.desc = "Not enough gems. Go to the shop?";
    message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
    message.confirmCallback = [&] {
      shop = openTestWindow(TestBWindowPath);  // window B plays the shop
      skip->closeImmediately();
    };
    WindowHelper::openMsgWindow(message);
  };
  ASSERT_TRUE(tapButton("TestAActionButton"));
  frames(8);
  clearCaptures();

  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  EXPECT_FALSE(skip);
  EXPECT_EQ(manager->navigation("Default"), (Lines{"UIMsgWindow", "UITestBWindow"}));
  EXPECT_EQ(bus(), (Lines{"SetActiveTouch(false)", "SetActiveTouch(true)", "SetActiveTouch(true)"}));
  frames(8);
  EXPECT_EQ(manager->getLastWindow(), shop.get());
  EXPECT_EQ(manager->getPrevWindow("UITestBWindow"), main);
  EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
  EXPECT_TRUE(main->canvasGroup()->interactable());
}

TEST_F(GameUIManagerTest, ShowingAndHidingTheMainAndFieldInterfacesAtOnceOrWithAHalfSecondFade) {
  struct Case {
    const char* name;
    bool field;
  };
  for (const Case c : {Case{"main", false}, Case{"field", true}}) {
    SCOPED_TRACE(c.name);
    engine::Canvas* canvas = c.field ? fieldCanvas.get() : rootCanvas.get();
    auto hide = [&](bool now) { c.field ? manager->hideFieldUIs(now) : manager->hideMainUIs(now); };
    auto show = [&](bool now) { c.field ? manager->showFieldUIs(now) : manager->showMainUIs(now); };

    hide(false);
    auto* group = canvas->getComponent<engine::CanvasGroup>();  // added by the first call
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    frames(15);
    EXPECT_GT(group->alpha(), 0.0f);
    frame();
    EXPECT_EQ(group->alpha(), 0.0f);

    show(false);
    frames(16);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());

    // At once: also ends a fade still under way, which would take the alpha back.
    hide(false);
    frames(4);
    show(true);
    EXPECT_EQ(group->alpha(), 1.0f);
    frames(16);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    hide(true);
    EXPECT_EQ(group->alpha(), 0.0f);
  }

  GameScreenServices::current().fieldCanvas = nullptr;  // a scene without a field canvas
  EXPECT_NO_THROW(manager->hideFieldUIs(true));
}

// What holds the back key. Each case starts with window A open over the main window.
enum class Hold { Nothing, LoadingScreen, CutScene, Tutorial, LockEscapeKey, ClosingFade };

struct BackCase {
  const char* name;
  Hold hold;
  int aBacks;       // backs that reached A
  bool aOpenAfter;  // A still open once every fade is over
};

// The case's name in test listings, so they read the same in every build.
void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class GameUIManagerBackKeyTest : public GameUIManagerTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(GameUIManagerBackKeyTest, TheBackKeyClosesTheLastWindowUnlessSomethingHoldsIt) {
  const BackCase& c = GetParam();
  ScreenTestWindow* main = openMainWindow();
  UIGameWindowCreateData data;
  data.lockEscapeKey = c.hold == Hold::LockEscapeKey;
  engine::Ref<ScreenTestWindow> a(openAFromMain(*main, data));
  ASSERT_TRUE(a);
  switch (c.hold) {
    case Hold::LoadingScreen:
      loadingCount = 1;
      break;
    case Hold::CutScene:
      cutScenePlaying = true;
      break;
    case Hold::Tutorial:
      tutorialRunning = true;
      break;
    case Hold::ClosingFade:
      ASSERT_TRUE(tapButton("TestACloseButton"));
      break;
    case Hold::Nothing:
    case Hold::LockEscapeKey:
      break;
  }
  pressBack();
  EXPECT_EQ(a ? a->backCount : -1, c.aBacks);
  frames(8);
  EXPECT_EQ(manager->existWindow("UITestAWindow"), c.aOpenAfter);
  EXPECT_EQ(main->backCount, 0);
}

const BackCase backCases[] = {
    {"NothingHoldsIt", Hold::Nothing, 1, false},
    {"LoadingScreenOpen", Hold::LoadingScreen, 0, true},
    {"CutScenePlays", Hold::CutScene, 0, true},
    {"TutorialRuns", Hold::Tutorial, 0, true},
    {"LockEscapeKey", Hold::LockEscapeKey, 0, true},
    {"DuringItsClosingFade", Hold::ClosingFade, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, GameUIManagerBackKeyTest, ::testing::ValuesIn(backCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameUIManagerTest, TheBackKeyIsIgnoredDuringTheOpeningFadeAndWithNoWindow) {
  pressBack();  // no window at all
  ScreenTestWindow* main = openMainWindow();
  engine::Ref<ScreenTestWindow> a;
  main->action = [&] { a = openTestWindow(TestAWindowPath); };
  ASSERT_TRUE(tapButton("MainActionButton"));
  pressBack();
  frames(8);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->backCount, 0);

  pressBack();  // after the fade it reaches A
  EXPECT_EQ(a->backCount, 1);
  frames(8);
  pressBack();  // and then the main window, which stays
  EXPECT_EQ(main->backCount, 1);
  EXPECT_TRUE(manager->existWindow("UIMainWindow"));
}

}  // namespace
}  // namespace screens_test
