#include "game/screens/messages/UIToastWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

// The toast's opening fade steps in the 7 frames after the tap that opened it; the last of
// them also counts towards the close delay.
constexpr int kFadeFrames = 7;

class UIToastWindowTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    main = openMainWindow();
  }

  // Taps the main window's button, which asks for the toast, and steps that frame.
  void tapForToast(UIToastWindowCreateData toast) {
    main->action = [toast]() mutable { WindowHelper::openToastWindow(toast); };
    EXPECT_TRUE(tapButton("MainActionButton"));
    clearCaptures();
  }

  static UIToastWindowCreateData toast(std::string desc, float closeDelay = 1.0f, bool useClickToClose = true) {
    UIToastWindowCreateData data;
    data.desc = std::move(desc);
    data.closeDelay = closeDelay;
    data.useClickToClose = useClickToClose;
    return data;
  }

  UIToastWindow* shown() const { return manager->getWindow<UIToastWindow>("UIToastWindow"); }
  static std::string text() {
    engine::GameObject* label = engine::GameObject::find("TextDesc");
    return label ? label->getComponent<engine::Text>()->text() : "<none>";
  }
  // The closing begins when the window below gets camera touch back.
  bool closing() const { return std::count(bus().begin(), bus().end(), "SetActiveTouch(true)") > 0; }
  // Frames stepped until the closing began, at most `limit`.
  int framesUntilClosing(int limit) {
    int stepped = 0;
    while (!closing() && stepped < limit) {
      frame();
      ++stepped;
    }
    return stepped;
  }
  // A tap on the toast, away from its text strip.
  static constexpr engine::Vector2 kOnToast{540.0f, 1400.0f};

  ScreenTestWindow* main = nullptr;
};

TEST_F(UIToastWindowTest, AToastClosesInTheFrameInWhichTheGameTimeAfterItsFadeReachesItsDelay) {
  struct Case {
    const char* name;
    float closeDelay;
    bool useClickToClose;
  };
  for (const Case& c : {Case{"plain toast", 1.0f, true}, Case{"result toast", 1.5f, false}}) {
    SCOPED_TRACE(c.name);
    tapForToast(toast("Saved", c.closeDelay, c.useClickToClose));
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->transform()->parent(), messageBoxCanvas->transform());
    EXPECT_EQ(text(), "Saved");
    if (!c.useClickToClose) {
      frames(kFadeFrames + 2);
      tapAt(kOnToast);  // ignored
    }
    const int expected = kFadeFrames - 1 + static_cast<int>(c.closeDelay / kFrame);
    const int stepped = c.useClickToClose ? 0 : kFadeFrames + 3;
    EXPECT_EQ(stepped + framesUntilClosing(100), expected);
    frames(8);
    EXPECT_FALSE(manager->existWindow("UIToastWindow"));
    EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
  }
}

TEST_F(UIToastWindowTest, ATapClosesTheToastAtOnceButNotDuringItsOpeningFade) {
  tapForToast(toast("Saved"));
  frames(2);
  tapAt(kOnToast);  // the toast's screen block takes it
  frames(kFadeFrames);
  EXPECT_FALSE(closing());
  tapAt(kOnToast);
  EXPECT_TRUE(closing());
  frames(7);
  EXPECT_FALSE(manager->existWindow("UIToastWindow"));
}

TEST_F(UIToastWindowTest, WithTheTimeScaleAtZeroAToastNeverClosesByItself) {
  tapForToast(toast("Saved"));
  engine::Time::setTimeScale(0.0f);
  frames(200);
  EXPECT_NE(shown(), nullptr);
  EXPECT_FALSE(closing());
}

TEST_F(UIToastWindowTest, ASecondToastWhileOneIsShownIsDroppedAndTheShownOneKeepsItsTextAndTimer) {
  tapForToast(toast("First"));
  UIToastWindow* first = shown();
  frames(20);
  UIToastWindowCreateData second = toast("Second", 5.0f);
  WindowHelper::openToastWindow(second);  // a result arriving while the first shows
  EXPECT_EQ(shown(), first);
  EXPECT_EQ(text(), "First");
  EXPECT_EQ(first->closeDelay(), 1.0f);
  EXPECT_EQ(20 + framesUntilClosing(100), kFadeFrames - 1 + 32);
  frames(8);
  ASSERT_EQ(shown(), nullptr);

  WindowHelper::openToastWindow(second);  // once it is gone, a new one opens
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(text(), "Second");
}

}  // namespace
}  // namespace screens_test
