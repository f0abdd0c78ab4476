/*
 * Steps coroutine helpers frame by frame and compares what they report: value ramps, fades,
 * ping-pongs, lerps, delays, a countdown and a camera shake. A routine runs up to its first wait
 * as soon as it is started, so its first report often comes before any frame is stepped. Ramps and
 * fades then report once per frame and finish with a separate report marked done. The fixture
 * records these reports, and the step length is a member that a test can change.
 */
#include "framework/core/state/CoroutineHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Camera.h"

namespace {

using Tamlib::CoroutineHelper;
using Report = std::pair<double, bool>;
using Reports = std::vector<Report>;

// Adds nothing of its own; it is there to own the coroutines, which end when its object is
// deactivated.
struct Host : engine::MonoBehaviour {};

class CoroutineHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first frame sets the frame time the routines read at their start.
    engine::Runtime::step(frameTime);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::step(frameTime);
  }
  CoroutineHelper::ValueReport valueRecorder() {
    return [this](double value, bool done) { reports.emplace_back(value, done); };
  }
  CoroutineHelper::AlphaReport alphaRecorder() {
    return [this](float alpha, bool done) { reports.emplace_back(alpha, done); };
  }
  // The size assertion protects the indexing below, but it only leaves this helper, not the
  // calling test. The tolerance covers float values widened to double: 0.4f becomes about
  // 0.400000006.
  void expectReports(const Reports& expected) {
    ASSERT_EQ(reports.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(reports[i].first, expected[i].first, 1e-6) << "report " << i;
      EXPECT_EQ(reports[i].second, expected[i].second) << "report " << i;
    }
  }

  // Must be declared before host, since members are initialised in this order and the object is
  // created in the running scope.
  engine::RuntimeScope scope;
  float frameTime = 1.0f;
  Host* host = engine::GameObject::create("Host")->addComponent<Host>();
  Reports reports;
};

TEST_F(CoroutineHelperTest, StartKeepsOneRoutinePerHandleAndStopClearsIt) {
  engine::Coroutine handle;
  int firstRuns = 0, secondRuns = 0;
  // Even a delay of zero waits for a frame before it calls back.
  CoroutineHelper::startCoroutine(host, handle, CoroutineHelper::coDelay(0.0f, [&] { ++firstRuns; }));
  run(1);
  EXPECT_EQ(firstRuns, 1);
  EXPECT_TRUE(handle) << "a routine that ended by itself leaves its handle set";
  CoroutineHelper::startCoroutine(host, handle, CoroutineHelper::coDelay(0.0f, [&] { ++secondRuns; }));
  run(1);
  EXPECT_EQ(secondRuns, 0) << "a set handle starts nothing, even after its routine ended";
  // Stopping is what frees a handle for reuse, also when its routine ended long ago.
  CoroutineHelper::stopCoroutine(host, handle);
  EXPECT_FALSE(handle);
  CoroutineHelper::startCoroutine(host, handle, CoroutineHelper::coDelay(0.0f, [&] { ++secondRuns; }));
  run(1);
  EXPECT_EQ(secondRuns, 1);
  CoroutineHelper::stopCoroutine(host, handle);
  CoroutineHelper::stopCoroutine(host, handle);  // empty: nothing happens
}

TEST_F(CoroutineHelperTest, StopEndsARunningRoutine) {
  engine::Coroutine handle;
  CoroutineHelper::startCoroutine(host, handle, CoroutineHelper::coValueUp(0, 100, 1, valueRecorder()));
  run(2);
  CoroutineHelper::stopCoroutine(host, handle);
  run(2);
  // One report at the start and one in each of the two frames before the stop; the two frames
  // after it add none.
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(CoroutineHelperTest, ValueRampsLandExactlyOnTheDestination) {
  struct Case {
    const char* name;
    bool up;
    double from, to;
    float speed;
    Reports expected;
  };
  // With one-second frames each step is the speed, 4. Going up gives 4, 8 and then 12, which is
  // cut to 10, and the next frame repeats 10 as done. Starting at or past the destination gives a
  // single done report with the destination, not the start value.
  const Case cases[] = {
      {"up", true, 0, 10, 4, {{4, false}, {8, false}, {10, false}, {10, true}}},
      {"down", false, 10, 0, 4, {{6, false}, {2, false}, {0, false}, {0, true}}},
      {"already there", true, 10, 10, 4, {{10, true}}},
      {"already past", false, -1, 0, 4, {{0, true}}},
  };
  for (const Case& c : cases) {
    reports.clear();
    engine::startCoroutine(*host, c.up ? CoroutineHelper::coValueUp(c.from, c.to, c.speed, valueRecorder())
                                       : CoroutineHelper::coValueDown(c.from, c.to, c.speed, valueRecorder()));
    run(5);
    SCOPED_TRACE(c.name);
    expectReports(c.expected);
  }
}

TEST_F(CoroutineHelperTest, AStoppedClockMakesNoProgress) {
  engine::startCoroutine(*host, CoroutineHelper::coValueUp(1, 100, 4, valueRecorder()));
  engine::Time::setTimeScale(0.0f);
  // Removes the report of 1 + 4 = 5 made at the start, while the clock still ran. The frames that
  // follow repeat 5 and never finish.
  reports.clear();
  run(3);
  expectReports({{5, false}, {5, false}, {5, false}});
}

TEST_F(CoroutineHelperTest, FadesReportAtFrameTimes) {
  frameTime = 0.4f;
  // The routines read the last frame's time when they start, so one frame of the new length must
  // pass first; otherwise the first report would use the old one.
  engine::Runtime::step(frameTime);
  struct Case {
    bool fadeIn;
    float time;
    Reports expected;
  };
  // Fading out raises alpha from 0 to 1, fading in lowers it from 1 to 0. At 0.4 s per frame the
  // third step would give 1.2 or -0.2 and is cut to the end value. A time of zero leaves only the
  // done report.
  const Case cases[] = {
      {false, 1.0f, {{0.4, false}, {0.8, false}, {1, false}, {1, true}}},
      {true, 1.0f, {{0.6, false}, {0.2, false}, {0, false}, {0, true}}},
      {true, 0.0f, {{0, true}}},
  };
  for (const Case& c : cases) {
    reports.clear();
    engine::startCoroutine(*host, c.fadeIn ? CoroutineHelper::coFadeInAlpha(c.time, alphaRecorder())
                                           : CoroutineHelper::coFadeOutAlpha(c.time, alphaRecorder()));
    run(4);
    expectReports(c.expected);
  }
}

TEST_F(CoroutineHelperTest, PingPongValueRampsUpThenBackToTheStartThenEndsItsCycle) {
  int cycles = 0;
  // Without looping, one cycle is a ramp up and a ramp back, each with its own done report, and
  // then the routine ends.
  engine::Coroutine handle =
      CoroutineHelper::pingPongValue(host, 0, 8, 4, false, valueRecorder(), [&cycles] { ++cycles; });
  run(6);
  expectReports({{4, false}, {8, false}, {8, true}, {4, false}, {0, false}, {0, true}});
  EXPECT_EQ(cycles, 1);
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(CoroutineHelperTest, LoopingPingPongsThatTakeNoTimeStillYieldEachFrame) {
  int cycles = 0;
  // Start and end are equal, so a cycle takes no time; a loop that did not wait between cycles
  // would hang inside this call. Empty report callbacks are allowed.
  CoroutineHelper::pingPongValue(host, 5, 5, 1, true, nullptr, [&cycles] { ++cycles; });
  CoroutineHelper::pingPongAlpha(host, 0.0f, nullptr);
  run(3);
  EXPECT_EQ(cycles, 4);  // one at the start, then one per frame
  EXPECT_EQ(host->runningRoutineCount(), 2);
}

TEST_F(CoroutineHelperTest, PingPongAlphaFadesInAndOutUntilItsHostStops) {
  frameTime = 0.5f;
  engine::Runtime::step(frameTime);
  CoroutineHelper::pingPongAlpha(host, 1.0f, alphaRecorder());
  // Each fade's first report comes in the frame the previous one ended.
  run(4);
  expectReports({{0.5, false}, {0, false}, {0, true}, {0.5, false}, {1, false}, {1, true}, {0.5, false}});
  host->gameObject()->setActive(false);
  // Counts the routines of the whole runtime, so a fade left running by the stopped ping-pong
  // would be noticed.
  EXPECT_EQ(engine::RoutineRunner::runningCount(), 0u);
}

TEST_F(CoroutineHelperTest, LerpsReportUntilTheRunTimeAndEndWithoutAnotherReport) {
  frameTime = 0.25f;
  engine::Runtime::step(frameTime);
  std::vector<int> ints;
  std::vector<engine::Vector3> points;
  engine::startCoroutine(*host, CoroutineHelper::coLerp(1.0f, 0, 10, true, [&ints](int v) { ints.push_back(v); }));
  engine::startCoroutine(*host, CoroutineHelper::coLerpVector3(0.5f, {0, 0, 0}, {2, 4, 0}, false,
                                                                [&points](engine::Vector3 v) { points.push_back(v); }));
  // A run time of zero must report nothing; a report from this routine would be mixed into ints.
  engine::startCoroutine(*host, CoroutineHelper::coLerp(0.0f, 0, 10, true, [&ints](int v) { ints.push_back(-v); }));
  run(6);
  // The values 2.5, 5, 7.5 and 10 lose their fraction, they are not rounded. Six frames are run
  // for four reports, so an extra one at the end would show.
  EXPECT_EQ(ints, (std::vector<int>{2, 5, 7, 10}));
  EXPECT_EQ(points, (std::vector<engine::Vector3>{{1, 2, 0}, {2, 4, 0}}));
}

TEST_F(CoroutineHelperTest, DelaysWaitScaledOrRealSeconds) {
  engine::Time::setTimeScale(0.5f);
  std::vector<std::string> fired;
  engine::startCoroutine(*host, CoroutineHelper::coDelay(2.0f, [&] { fired.push_back("scaled @" + std::to_string(engine::Time::frameCount())); }));
  engine::startCoroutine(*host, CoroutineHelper::coRealDelay(2.0f, [&] { fired.push_back("real @" + std::to_string(engine::Time::frameCount())); }));
  engine::startCoroutine(*host, CoroutineHelper::coWaitUnscaleDeltaTimeWait(3.0f));
  run(4);
  // SetUp ran frame 1. Two real seconds take two frames and end in frame 3; two scaled seconds at
  // half speed take four and end in frame 5.
  EXPECT_EQ(fired, (std::vector<std::string>{"real @3", "scaled @5"}));
  EXPECT_EQ(engine::RoutineRunner::runningCount(), 0u);
}

TEST_F(CoroutineHelperTest, ValueChangePicksTheDirection) {
  // The direction follows from start and destination: 3 to 1 counts down without the caller saying
  // so.
  engine::startCoroutine(*host, CoroutineHelper::coValueChange(host, 3, 1, 1, valueRecorder()));
  run(3);
  expectReports({{2, false}, {1, false}, {1, true}});
}

TEST_F(CoroutineHelperTest, CoolTimeCountsDownOnTheDeviceClock) {
  engine::DateTime start(2024, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc);
  engine::DateTime::setTestLocalOffset(engine::TimeSpan());
  // Ties the device clock to engine time, so stepping frames moves the countdown and no real
  // waiting is needed.
  engine::DateTime::setTestClock([start] { return start.addSeconds(engine::Time::timeAsDouble()); });
  std::vector<std::pair<bool, int>> counts;
  engine::DateTime end = start.addSeconds(engine::Time::timeAsDouble() + 2.5);
  engine::startCoroutine(*host, CoroutineHelper::coCoolTime(end.ticks(), [&counts](bool done, int s) { counts.emplace_back(done, s); }));
  run(5);
  // The seconds left are 2.5, 1.5 and 0.5, reported without their fraction. A remainder below one
  // second therefore shows 0 before the final report, which is marked done.
  EXPECT_EQ(counts, (std::vector<std::pair<bool, int>>{{false, 2}, {false, 1}, {false, 0}, {true, 0}}));
  // The clock and the offset are global settings, so they are put back for the tests that follow.
  engine::DateTime::setTestClock(nullptr);
  engine::DateTime::setTestLocalOffset(std::nullopt);
}

TEST_F(CoroutineHelperTest, CameraShakeReturnsTheCameraAndCallsBack) {
  engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
  // The shake takes no camera argument, so the tagged one is what it has to find.
  cameraObject->setTag(engine::Camera::MainCameraTag);
  cameraObject->addComponent<engine::Camera>();
  cameraObject->transform()->setPosition({1, 2, 3});
  // A fixed seed makes the random offsets the same in every run.
  engine::Random::initState(7);
  frameTime = 0.05f;
  int done = 0;
  bool moved = false;
  engine::startCoroutine(*host, CoroutineHelper::coCameraShake(3, 0.5f, 2.0f, [&done] { ++done; }));
  // Bounded at 40 frames, 2 s in total, so a shake that never calls back fails the test instead of
  // hanging it.
  for (int i = 0; i < 40 && done == 0; ++i) {
    engine::Runtime::step(frameTime);
    // Collected over the frames, because the final position alone could not show that the camera
    // ever moved.
    moved |= !(cameraObject->transform()->position() == engine::Vector3(1, 2, 3));
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(cameraObject->transform()->position(), engine::Vector3(1, 2, 3));
  int immediate = 0;
  // A first argument of 0 leaves nothing to shake, so the callback comes within the start, before
  // any frame.
  engine::startCoroutine(*host, CoroutineHelper::coCameraShake(0, 1, 1, [&immediate] { ++immediate; }));
  EXPECT_EQ(immediate, 1);
}

}  // namespace
