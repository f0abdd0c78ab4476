/*
 * Drives loading screens through their whole life: show, run the steps in order, hide, call back
 * and release. The manager keeps open screens by name, and the screen advances by coroutine, so
 * the tests step frames and check what has happened by then. A recording screen notes progress and
 * hides, and a step finished by hand lets a test hold the sequence at a chosen point. Further
 * tests cut the sequence short with forceDone, both gently and immediately.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/Loading/UILoadingManager.h"

namespace Tamlib::Loading {
namespace {

using Progress = std::vector<std::pair<int, float>>;

// Records its progress; shows and hides over two frames each.
class RecordingLoading : public UILoading {
 public:
  // Pairs of step index and overall progress, in the order they were reported.
  Progress progress;
  int hides = 0;

 protected:
  void setProgress(int index, float value) override { progress.emplace_back(index, value); }
  engine::Routine coShow() override {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
  }
  engine::Routine coHide() override {
    // Raised before the first wait, so it counts hides begun, not hides finished.
    ++hides;
    co_await engine::nextFrame();
    co_await engine::nextFrame();
  }
};

// Supplies the folder that is put before a screen's name, so "RecordingLoading" resolves to the
// template path registered in the fixture.
class TestLoadingManager : public UILoadingManager<TestLoadingManager> {
 protected:
  std::string getPath() const override { return "UI/Loading"; }
};

// A scene step whose load the test finishes by hand.
class ManualSceneStep : public LoadingItemLoadScene {
 public:
  ManualSceneStep() : LoadingItemLoadScene("Play", std::make_shared<LoadSceneData>()) {}
  // Keeps the callback instead of loading anything, so the step stays open until a test reports 1.
  // The slot is filled only when the step runs, so a test must advance that far before calling it.
  void run(ProgressCallback progress) override { *report = std::move(progress); }
  // Shared, so a test can keep its own handle after the step has been moved into the container and
  // even after the screen is gone.
  std::shared_ptr<ProgressCallback> report = std::make_shared<ProgressCallback>();
};

class UILoadingTest : public ::testing::Test {
 protected:
  UILoadingTest() {
    engine::Templates::add("UI/Loading/RecordingLoading", [](engine::GameObject& root) {
      root.addComponent<RecordingLoading>();
    });
    manager = TestLoadingManager::instance();
    canvas = engine::GameObject::create("LoadingCanvas")->addComponent<engine::Canvas>();
    manager->setCanvas(canvas);
  }
  ~UILoadingTest() override { engine::Templates::remove("UI/Loading/RecordingLoading"); }

  // Overwrites the doneCallback in the data, so done gains one entry for each screen that
  // completes.
  RecordingLoading* start(UILoadingCreateData& data) {
    data.doneCallback = [this] { done.push_back("done"); };
    return manager->start<RecordingLoading>("RecordingLoading", data);
  }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::step(1.0f / 32.0f);
  }

  // Declared first, so the runtime is in place before the constructor asks for the manager and
  // creates the canvas.
  engine::RuntimeScope scope;
  TestLoadingManager* manager;
  engine::Canvas* canvas;
  std::vector<std::string> done;
};

TEST_F(UILoadingTest, NoStepsShowsHidesAndReleases) {
  UILoadingCreateData data;
  engine::Ref<RecordingLoading> loading = start(data);
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->transform()->parent(), canvas->transform());
  EXPECT_TRUE(manager->contains("RecordingLoading"));
  EXPECT_EQ(manager->loadingCount(), 1);
  frames(3);  // shown after two frames, then the hide begins
  EXPECT_EQ(loading->hides, 1);
  EXPECT_TRUE(done.empty());
  frames(2);
  EXPECT_EQ(done, std::vector<std::string>{"done"});
  EXPECT_FALSE(manager->contains("RecordingLoading"));
  EXPECT_FALSE(loading);
  // The name can be started again at once.
  UILoadingCreateData again;
  EXPECT_TRUE(start(again));
}

// With four steps each finished one adds a quarter: (0 + 1)/4 = 0.25, then 0.5, 0.75 and 1. A step
// counts when it is complete, not when it starts.
TEST_F(UILoadingTest, StepsOfEachKindReportAStaircaseOfProgress) {
  UILoadingCreateData data;
  std::vector<std::int64_t> actionFrames;
  data.container->add(std::make_unique<LoadingItemAction>([&] { actionFrames.push_back(engine::Time::frameCount()); }));
  data.container->add(std::make_unique<LoadingItemFunc>([] { return 1.0f; }));
  auto scene = std::make_unique<ManualSceneStep>();
  // Copied before the step is moved away, since the local pointer is empty afterwards.
  std::shared_ptr<ProgressCallback> report = scene->report;
  data.container->add(std::move(scene));
  // An action without a function still counts as a finished step and brings the progress to 1.
  data.container->add(std::make_unique<LoadingItemAction>(nullptr));
  engine::Ref<RecordingLoading> loading = start(data);
  frames(2);
  // The action and the function step finish at once, in the frame the show ends.
  EXPECT_EQ(actionFrames, std::vector<std::int64_t>{2});
  EXPECT_EQ(loading->progress, (Progress{{0, 0.25f}, {1, 0.5f}}));
  // Extra frames change nothing here, because the sequence waits for the scene step's report.
  frames(3);
  (*report)(0.5f);  // below 1: ignored
  EXPECT_EQ(loading->progress.size(), 2u);
  (*report)(1.0f);
  (*report)(1.0f);  // only the first report of 1 counts
  EXPECT_EQ(loading->progress, (Progress{{0, 0.25f}, {1, 0.5f}, {2, 0.75f}}));
  frames(1);
  EXPECT_EQ(loading->progress.back(), (std::pair<int, float>{3, 1.0f}));
  EXPECT_EQ(loading->hides, 1);
  frames(2);
  EXPECT_EQ(done.size(), 1u);
  (*report)(1.0f);  // after the release: nothing
}

// A function step returning 0.5 is not finished, so no progress is reported and the next step
// never starts, however many frames pass.
TEST_F(UILoadingTest, AStepBelowOneHoldsTheScreenUntilForceDone) {
  UILoadingCreateData data;
  data.container->add(std::make_unique<LoadingItemFunc>([] { return 0.5f; }));
  data.container->add(std::make_unique<LoadingItemAction>([] { FAIL() << "never reached"; }));
  engine::Ref<RecordingLoading> loading = start(data);
  frames(20);
  EXPECT_TRUE(loading->progress.empty());
  EXPECT_TRUE(manager->contains("RecordingLoading"));
  bool forced = false;
  manager->forceDone("RecordingLoading", false, [&] { forced = true; });
  // An unknown name is ignored and its callback is not run.
  manager->forceDone("Other", true, [] { FAIL() << "no such screen"; });
  frames(1);
  // The hide takes two frames and one has passed, so a restart needs two more: done is still empty
  // after the next frame and filled after the one that follows. The callback of the first call is
  // kept although this one passes null.
  manager->forceDone("RecordingLoading", false, nullptr);  // restarts the hide
  EXPECT_EQ(loading->hides, 2);
  frames(1);
  EXPECT_TRUE(done.empty());
  frames(1);
  EXPECT_EQ(done, std::vector<std::string>{"done"});
  EXPECT_TRUE(forced);
  EXPECT_FALSE(manager->contains("RecordingLoading"));
}

TEST_F(UILoadingTest, ImmediateForceDoneDuringTheShowSkipsTheSteps) {
  UILoadingCreateData data;
  data.container->add(std::make_unique<LoadingItemAction>([] { FAIL() << "never started"; }));
  engine::Ref<RecordingLoading> loading = start(data);
  std::vector<std::string> order;
  // An immediate force completes inside the call, with no frame stepped: both callbacks have run
  // and the manager has let go of the screen. The object itself lasts until a later frame, so the
  // second call below is still valid and does nothing.
  loading->forceDone(true, [&] { order.push_back("forced"); });
  EXPECT_EQ(done, std::vector<std::string>{"done"});
  EXPECT_EQ(order, std::vector<std::string>{"forced"});
  EXPECT_EQ(manager->loadingCount(), 0);
  loading->forceDone(true, [] { FAIL() << "already released"; });
  frames(3);
  EXPECT_FALSE(loading);
}

TEST_F(UILoadingTest, HoldingScreenAndTheNormalHideIgnoringForceDone) {
  UILoadingCreateData held;
  // Without permission to hide, the screen stays open after its steps until forceDone ends it.
  held.allowHide = false;
  engine::Ref<RecordingLoading> loading = start(held);
  frames(30);
  EXPECT_EQ(manager->loadingCount(), 1);
  UILoadingCreateData second;
  EXPECT_EQ(manager->start<RecordingLoading>("RecordingLoading", second), nullptr);  // open already
  manager->forceDone("RecordingLoading", true);
  EXPECT_EQ(done.size(), 1u);

  UILoadingCreateData hides;
  loading = start(hides);
  frames(3);  // the normal hide has begun
  bool ran = false;
  // Once the normal hide has begun, even an immediate force is ignored and its callback dropped.
  // The hide completes on its own and done rises from 1 to 2. A hide begun by forceDone, by
  // contrast, can be restarted.
  loading->forceDone(true, [&] { ran = true; });
  frames(2);
  EXPECT_FALSE(ran);
  EXPECT_EQ(done.size(), 2u);
}

TEST_F(UILoadingTest, MissingTemplateIsLoggedAndGivesNone) {
  engine::LogCapture log;
  UILoadingCreateData data;
  // The name is looked up before anything is registered, so a failure leaves the count at 0.
  EXPECT_EQ(manager->start<RecordingLoading>("UILoadingLogo", data), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "UI/Loading/UILoadingLogo"));
  EXPECT_EQ(manager->loadingCount(), 0);
}

}  // namespace
}  // namespace Tamlib::Loading
