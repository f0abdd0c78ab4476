/*
 * Plays the game's loading screens frame by frame and measures how they show, run their steps,
 * hide and leave the manager. A screen is started by name with create data that carries its steps,
 * its done callback and whether it may hide by itself. With hiding allowed it goes once its steps
 * are done; otherwise it stays until forceDone is called. Durations are read from the real-time
 * clock, because the screens must also work while game time stands still.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Loading/LoadingItem.h"
#include "game/data/loading/GameLoadingItemLogoAction.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/LoadingTemplates.h"
#include "game/data/loading/UILoadingCircleFade.h"
#include "game/data/loading/UILoadingFade.h"
#include "game/data/loading/UILoadingLogo.h"
#include "game/data/loading/UILoadingScene.h"
#include "game/data/loading/UILoadingWait.h"

namespace {

constexpr float kFrame = 1.0f / 32.0f;

class LoadingScreensTest : public ::testing::Test {
 protected:
  // The templates have to be registered before the first start, which looks a screen up by name.
  void SetUp() override {
    LoadingTemplates::registerAll();
    manager = GameUILoadingManager::instance();
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::step(kFrame);
  }
  // Steps frames until `done` or `limit` seconds of real time; the real seconds it took.
  static double realSecondsUntil(const std::function<bool()>& done, double limit = 10.0) {
    // The condition is tested before each step, so the result is 0 if it already holds and
    // otherwise a number of whole frames. If it never holds, about `limit` comes back, which makes
    // the callers' time checks fail instead of hanging.
    const double started = engine::Time::realtimeSinceStartupAsDouble();
    while (!done() && engine::Time::realtimeSinceStartupAsDouble() - started < limit) engine::Runtime::step(kFrame);
    return engine::Time::realtimeSinceStartupAsDouble() - started;
  }

  template <class Screen>
  Screen* start(const char* name, Tamlib::Loading::UILoadingCreateData& createData) {
    return manager->start<Screen>(name, createData);
  }

  engine::RuntimeScope scope;
  GameUILoadingManager* manager = nullptr;
};

// The seconds a screen takes to show, and to hide and go, from its template's animations.
struct TimingCase {
  const char* name;
  const char* screen;
  double showSeconds;
  double hideSeconds;  // the real-time pause and the fade or scale
};

TEST_F(LoadingScreensTest, ShowAndHideTakeTheirRealTimeAtAnyTimeScale) {
  const TimingCase cases[] = {
      {"scene", "UILoadingScene", 0.5, 0.05 + 0.5},
      {"wait", "UILoadingWait", 0.25, 0.05 + 0.25},
      {"fade", "UILoadingFade", 0.25, 0.1 + 0.25},
      {"circle fade", "UILoadingCircleFade", 0.5, 0.6 + 0.5},
  };
  for (const TimingCase& c : cases) {
    // At time scale 0 game time stands still, so a screen that used it for any part would never
    // finish.
    for (float timeScale : {1.0f, 0.0f}) {
      SCOPED_TRACE(std::string(c.name) + " at time scale " + std::to_string(timeScale));
      engine::Time::setTimeScale(timeScale);
      // One step that ends at once, so the hide follows the show.
      bool stepRan = false;
      Tamlib::Loading::UILoadingCreateData createData;
      createData.container->add(std::make_unique<Tamlib::Loading::LoadingItemAction>([&] { stepRan = true; }));
      int done = 0;
      createData.doneCallback = [&] { ++done; };
      ASSERT_NE(manager->start<Tamlib::Loading::UILoading>(c.screen, createData), nullptr);

      const double shown = realSecondsUntil([&] { return stepRan; });
      // Two frames, 0.0625 s, allow for the frame in which an animation starts and the one in
      // which its end is noticed.
      EXPECT_NEAR(shown, c.showSeconds, 2 * kFrame);
      // Measured from the step to the removal from the manager, so it includes the pause as well
      // as the animation: for the scene screen 0.05 + 0.5 = 0.55 s.
      const double hidden = realSecondsUntil([&] { return manager->loadingCount() == 0; });
      EXPECT_NEAR(hidden, c.hideSeconds, 2 * kFrame);
      EXPECT_EQ(done, 1);
    }
  }
}

TEST_F(LoadingScreensTest, TheSceneScreenFadesBothPanelsLinearlyAndTheWaitScreenDimsToSevenTenths) {
  Tamlib::Loading::UILoadingCreateData sceneData;
  sceneData.allowHide = false;
  auto* scene = start<UILoadingScene>("UILoadingScene", sceneData);
  Tamlib::Loading::UILoadingCreateData waitData;
  waitData.allowHide = false;
  auto* wait = start<UILoadingWait>("UILoadingWait", waitData);
  ASSERT_TRUE(scene && wait);
  auto alpha = [](Tamlib::Loading::UILoading* screen, const char* panel) {
    engine::GameObject* object = screen->transform()->find(panel)->gameObject();
    return object->getComponent<engine::CanvasGroup>()->alpha();
  };
  frames(8);  // started between frames, the fades move from the next one: 0.25 s
  EXPECT_NEAR(alpha(scene, "BlackPanel"), 0.5f, 0.01f);
  EXPECT_NEAR(alpha(scene, "LoadingPanel"), 0.5f, 0.01f);
  // 18 frames in all are 0.5625 s, past both the 0.5 s show of the scene screen and the 0.25 s
  // show of the wait screen, so the end values can be compared exactly.
  frames(10);
  EXPECT_EQ(alpha(scene, "BlackPanel"), 1.0f);
  EXPECT_EQ(alpha(wait, "BlackPanel"), 0.7f);
  EXPECT_EQ(alpha(wait, "LoadingPanel"), 1.0f);
}

TEST_F(LoadingScreensTest, TheLogoShowsTheVersionAndStaysUpUntilItsHideIsAsked) {
  engine::Application::setVersion("1.0.3");
  Tamlib::Loading::UILoadingCreateData createData;
  createData.allowHide = false;
  int done = 0;
  createData.doneCallback = [&] { ++done; };
  // Held as a Ref because the test looks at it again after the screen is destroyed, when it must
  // read as false.
  engine::Ref<UILoadingLogo> logo = start<UILoadingLogo>("UILoadingLogo", createData);
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->transform()->find("Content/VersionText")->gameObject()->getComponent<engine::Text>()->text(),
            "ver 1.0.3");

  engine::Image* bar = logo->transform()->find("Content/ProgressBack/Progress")->gameObject()->getComponent<engine::Image>();
  logo->setProgress("Loading", 0.5f);
  // One frame short of a second the bar is still below its target, and the 32nd frame brings it
  // there exactly.
  frames(31);
  EXPECT_LT(bar->fillAmount(), 0.5f);
  frames(1);  // one second of game time
  EXPECT_EQ(bar->fillAmount(), 0.5f);
  logo->setProgress("Loading", 0.2f);  // a new target replaces the running tween
  frames(32);
  EXPECT_EQ(bar->fillAmount(), 0.2f);
  frames(320);  // no steps of its own and no hide allowed: it stays
  EXPECT_TRUE(manager->contains("UILoadingLogo"));

  engine::Time::setTimeScale(0.0f);  // the hide still runs
  engine::CanvasGroup* content =
      logo->transform()->find("Content")->gameObject()->getComponent<engine::CanvasGroup>();
  // The second argument false asks for the normal hide; true, used in other tests, removes the
  // screen at once. The callback is added to the one from the create data and does not replace it.
  manager->forceDone("UILoadingLogo", false, [&] { ++done; });
  // The content stays fully visible for one second, and the fade after it takes another half
  // second. With the time scale at 0 both must run on real time.
  EXPECT_NEAR(realSecondsUntil([&] { return content->alpha() < 1.0f; }), 1.0, 2 * kFrame);
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(realSecondsUntil([&] { return done > 0; }), 0.5, 2 * kFrame);
  EXPECT_EQ(done, 2);  // the create data's callback and the one forceDone added
  // The callbacks run before the object is gone, so one more frame is needed until the reference
  // is empty.
  frames(1);
  EXPECT_FALSE(logo);
}

TEST_F(LoadingScreensTest, TheLogoNamesEachOfItsOwnStepsAndSetsTheBarAtOnce) {
  Tamlib::Loading::UILoadingCreateData createData;
  createData.allowHide = false;
  createData.container->add(std::make_unique<GameLoadingItemLogoAction>("Tables", [] {}));
  createData.container->add(std::make_unique<GameLoadingItemLogoAction>("Records", [] {}));
  auto* logo = start<UILoadingLogo>("UILoadingLogo", createData);
  ASSERT_NE(logo, nullptr);
  auto* process = logo->transform()->find("Content/ProcessText")->gameObject()->getComponent<engine::Text>();
  auto* bar = logo->transform()->find("Content/ProgressBack/Progress")->gameObject()->getComponent<engine::Image>();
  frames(1);  // the framework's show: one frame
  frames(1);
  // Both steps have run by now, so the text names the second one and the bar stands at 2 of 2,
  // which is 1.0. A tween like the one setProgress starts would have needed a second to get there.
  EXPECT_EQ(process->text(), "Records");
  EXPECT_EQ(bar->fillAmount(), 1.0f);
}

TEST_F(LoadingScreensTest, ASecondStartUnderAnOpenNameIsRefusedAndLeavesTheOpenOneAlone) {
  Tamlib::Loading::UILoadingCreateData first;
  first.allowHide = false;
  int firstDone = 0;
  first.doneCallback = [&] { ++firstDone; };
  engine::Ref<UILoadingWait> open = start<UILoadingWait>("UILoadingWait", first);
  // 0.375 s, longer than the 0.25 s show, so the first screen is fully open when the second start
  // is tried.
  frames(12);

  Tamlib::Loading::UILoadingCreateData second;
  bool secondStepRan = false;
  second.container->add(std::make_unique<Tamlib::Loading::LoadingItemAction>([&] { secondStepRan = true; }));
  // The name is what must be unique. The refused start returns null, and its steps are dropped
  // without being run.
  EXPECT_EQ(start<UILoadingWait>("UILoadingWait", second), nullptr);
  frames(12);
  EXPECT_FALSE(secondStepRan);
  EXPECT_TRUE(open);
  EXPECT_EQ(manager->loadingCount(), 1);

  // Removal at once: the first screen's callback has run and the count is zero without another
  // frame.
  manager->forceDone("UILoadingWait", true);
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(manager->loadingCount(), 0);
}

TEST_F(LoadingScreensTest, ForceDoneDuringTheHideAfterTheStepsIsIgnoredWithItsCallback) {
  Tamlib::Loading::UILoadingCreateData createData;
  createData.container->add(std::make_unique<Tamlib::Loading::LoadingItemAction>([] {}));
  int done = 0;
  createData.doneCallback = [&] { ++done; };
  auto* screen = start<UILoadingScene>("UILoadingScene", createData);
  ASSERT_NE(screen, nullptr);
  // Used only to move time forward; the seconds it returns do not matter here.
  realSecondsUntil([&] { return screen->isShowDone(); });
  frames(2);  // the step ran and the hide began
  bool forced = false;
  // The hide is already under way, so even a request for removal at once changes nothing and its
  // callback is never called. A caller must not wait for that callback.
  manager->forceDone("UILoadingScene", true, [&] { forced = true; });
  EXPECT_EQ(manager->loadingCount(), 1) << "not removed at once";
  // The pause of 0.05 s and the fade of 0.5 s run as usual. The tolerance is three frames instead
  // of two because part of the hide passed in the frames stepped before.
  EXPECT_NEAR(realSecondsUntil([&] { return manager->loadingCount() == 0; }), 0.55, 3 * kFrame);
  EXPECT_FALSE(forced);
  EXPECT_EQ(done, 1);
}

}  // namespace
