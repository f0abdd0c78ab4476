/*
 * Checks timers and the manager that steps them, with time moved by hand. Add() first catches a
 * timer up with the clock, possibly calling back before it returns, and then queues it. The next
 * frame moves it into the manager's list, and the frame after that is the first to step it, which
 * is why many tests begin with a frame that just lets timers join. The completion callback
 * receives the number of whole intervals that ran out, which the fixture collects in completions.
 */
#include "game/data/timers/Schedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/TamperResistantClock.h"
#include "game/data/timers/GameScheduleManager.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::TimeSpan;

constexpr std::int64_t ticksPerSecond = TimeSpan::TicksPerSecond;

// Timers against a fake tamper-resistant clock that moves with the engine's frames.
class ScheduleTest : public testing::Test {
 protected:
  // Callbacks made by add() capture the fixture, so the timers must be dropped before it is
  // destroyed. The check avoids asking for a manager in a test that did not use one.
  void TearDown() override {
    if (GameScheduleManager::isInstantiated()) GameScheduleManager::instance()->Dispose();
  }

  engine::DateTime now() const { return engine::TamperResistantClock::now(); }
  engine::DateTime secondsAgo(double seconds) const { return now() - TimeSpan::fromSeconds(seconds); }

  // The start may lie in the past, in which case the callback can fill completions before this
  // returns.
  std::shared_ptr<Schedule> add(engine::DateTime start, double interval, bool loop = false) {
    return GameScheduleManager::instance()->Add(
        start, TimeSpan::fromSeconds(interval), [this](std::int32_t count) { completions.push_back(count); },
        nullptr, true, loop);
  }

  // One engine frame of `seconds` (a binary fraction, so engine time stays exact); the
  // manager steps in it.
  void frame(double seconds) {
    // The clock moves before the engine steps, so callbacks and timers run by the step see the new
    // time.
    source.advance(static_cast<std::int64_t>(seconds * ticksPerSecond));
    engine::Runtime::step(static_cast<float>(seconds));
  }

  engine::RuntimeScope runtime;
  // Declared before the scope that installs it, so the source exists first and is destroyed last.
  engine::ManualClockSource source{engine::DateTime(2024, 5, 1, 9, 0, 0).ticks()};
  engine::ScopedClockSource scopedClock{source};
  std::vector<std::int32_t> completions;
};

// One timer created at a given distance from its start. The last three fields are what must hold
// right after Add(): the counts passed to the callback, empty for no call, then whether the timer
// is done, and the time it has elapsed.
struct CreationCase {
  const char* name;
  double startSecondsAgo;  // negative: in the future
  double interval;
  bool loop;
  std::vector<std::int32_t> completions;
  bool done;
  double elapsed;
};

class ScheduleCreationTest : public ScheduleTest, public testing::WithParamInterface<CreationCase> {};

TEST_P(ScheduleCreationTest, CatchesUpWithTheClockBeforeAddReturns) {
  const CreationCase& c = GetParam();
  // The fake clock stands still until a frame moves it, so start times can be compared exactly
  // below.
  engine::DateTime start = secondsAgo(c.startSecondsAgo);
  std::shared_ptr<Schedule> schedule = add(start, c.interval, c.loop);

  EXPECT_EQ(completions, c.completions);
  EXPECT_EQ(schedule->done(), c.done);
  EXPECT_DOUBLE_EQ(schedule->updateDeltaTime(), c.elapsed);
  if (c.startSecondsAgo < 0) {
    EXPECT_EQ(schedule->startTime(), now());  // the whole interval runs from now
  } else {
    // A start in the past is kept as given, even for a loop that has already run through whole
    // intervals.
    EXPECT_EQ(schedule->startTime(), start);
  }
}

// With 25 s gone and an interval of 10, the callback gets one call with 2, and 5 s remain as
// elapsed time. A loop goes on from there, while a single run is done. A zero interval is done at
// once, with a count of 1 if its start lies in the past and no call if it starts now. A start in
// the future is moved to now and does not delay the timer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleCreationTest,
    testing::Values(CreationCase{"TwoAndAHalfIntervalsAgo", 25.0, 10.0, false, {2}, true, 5.0},
                    CreationCase{"ExactlyOneIntervalAgo", 10.0, 10.0, false, {1}, true, 0.0},
                    CreationCase{"PartOfAnIntervalAgo", 4.0, 10.0, false, {}, false, 4.0},
                    CreationCase{"InTheFuture", -30.0, 10.0, false, {}, false, 0.0},
                    CreationCase{"ZeroIntervalInThePast", 5.0, 0.0, false, {1}, true, 0.0},
                    CreationCase{"ZeroIntervalFromNow", 0.0, 0.0, false, {}, true, 0.0},
                    CreationCase{"LoopTwoAndAHalfIntervalsAgo", 25.0, 10.0, true, {2}, false, 5.0},
                    // Whole intervals are counted exactly, where seconds in floating point
                    // would give 0.3 / 0.1 = 2.999...
                    CreationCase{"ExactMultipleOfAShortInterval", 0.3, 0.1, false, {3}, true, 0.0}),
    [](const testing::TestParamInfo<CreationCase>& info) { return info.param.name; });

// The count of 2 was delivered by Add(), so the later step must remove the timer without adding to
// completions.
TEST_F(ScheduleTest, DoneAtCreationNeverCallsBackAgain) {
  std::shared_ptr<Schedule> schedule = add(secondsAgo(25), 10);
  frame(1);  // joins the list
  EXPECT_TRUE(GameScheduleManager::instance()->Contains(schedule));
  frame(30);  // stepped: done, so removed without a call
  EXPECT_FALSE(GameScheduleManager::instance()->Contains(schedule));
  EXPECT_EQ(completions, (std::vector<std::int32_t>{2}));
}

// Update callbacks receive the total elapsed time, not the length of the frame, so the values run
// 0.5, 0.75, 1.5.
TEST_F(ScheduleTest, RunsItsIntervalFrameByFrame) {
  std::vector<double> updates;
  std::shared_ptr<Schedule> schedule = GameScheduleManager::instance()->Add(
      now(), TimeSpan::fromSeconds(1), [this](std::int32_t count) { completions.push_back(count); },
      [&updates](double elapsed) { updates.push_back(elapsed); }, true, false);

  frame(0.25);  // joins; not stepped in the step in which it joins
  EXPECT_TRUE(updates.empty());
  frame(0.25);  // the first step counts the time since creation
  EXPECT_EQ(updates, (std::vector<double>{0.5}));
  EXPECT_FLOAT_EQ(schedule->elapsedRatio(), 0.5f);
  EXPECT_FLOAT_EQ(schedule->remainingRatio(), 0.5f);
  EXPECT_EQ(schedule->remainingTime(), TimeSpan::fromSeconds(0.5));
  frame(0.25);
  EXPECT_TRUE(completions.empty());
  frame(0.75);  // runs over: completes once, with the whole intervals in the elapsed time
  EXPECT_EQ(updates, (std::vector<double>{0.5, 0.75, 1.5}));
  EXPECT_EQ(completions, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(schedule->done());
  // Elapsed time is 1.5 s of an interval of 1 s. The ratios are held within 0 and 1, but the
  // remaining time is not and goes below zero.
  EXPECT_FLOAT_EQ(schedule->elapsedRatio(), 1.0f);
  EXPECT_FLOAT_EQ(schedule->remainingRatio(), 0.0f);
  EXPECT_LT(schedule->remainingTime(), TimeSpan::zero());
}

// The 5 s left over from creation count toward the next interval, so it ends after 5 more seconds
// instead of 10.
TEST_F(ScheduleTest, LoopKeepsTheRemainderAndCompletesEachInterval) {
  std::shared_ptr<Schedule> schedule = add(secondsAgo(25), 10, true);
  EXPECT_EQ(completions, (std::vector<std::int32_t>{2}));
  frame(1);  // joins
  frame(4);  // 5 s elapsed + 5 s: one more interval
  EXPECT_EQ(completions, (std::vector<std::int32_t>{2, 1}));
  EXPECT_FALSE(schedule->done());
  // The interval ended exactly on this frame, so nothing is carried over and the start time moves
  // to now.
  EXPECT_DOUBLE_EQ(schedule->updateDeltaTime(), 0.0);
  EXPECT_EQ(schedule->startTime(), now());
  frame(10);
  EXPECT_EQ(completions, (std::vector<std::int32_t>{2, 1, 1}));
}

// Elapsed time stands at 1 + 2 = 3 s while paused. The first frame after resuming brings it to 3 +
// 8 + 0.5 = 11.5 s, which is one whole interval of 10.
TEST_F(ScheduleTest, PauseFreezesCallbacksButNotTime) {
  std::shared_ptr<Schedule> schedule = add(now(), 10);
  frame(1);
  frame(2);
  schedule->setPaused(true);
  frame(4);
  frame(4);
  EXPECT_DOUBLE_EQ(schedule->updateDeltaTime(), 3.0);
  EXPECT_TRUE(completions.empty());
  schedule->setPaused(false);
  frame(0.5);  // the paused 8 s come in at once
  EXPECT_EQ(completions, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(schedule->done());
}

// The frame after the reduction brings the elapsed time to 3.0625 s. Reducing by 8 leaves an
// interval of 2, so the count is 1. Reducing by 9.5 leaves 0.5, which fits 6 times. Reducing by 12
// leaves -2, which is kept as the duration and counts as one completion.
TEST_F(ScheduleTest, ReduceBeyondTheRemainingTimeCompletesAtTheNextStep) {
  struct Case {
    double reduceBy;
    std::int32_t count;
  };
  for (Case c : {Case{8, 1}, Case{9.5, 6}, Case{12, 1}}) {
    SCOPED_TRACE(c.reduceBy);
    // Finished timers of earlier passes may still be with the manager, but they do not call back
    // again, so clearing the list is enough.
    completions.clear();
    std::shared_ptr<Schedule> schedule = add(now(), 10);
    frame(1);
    frame(2);  // 3 s elapsed
    schedule->ReduceTime(c.reduceBy);
    EXPECT_DOUBLE_EQ(schedule->duration(), 10 - c.reduceBy);
    EXPECT_EQ(schedule->intervalTime(), TimeSpan::fromSeconds(10 - c.reduceBy));
    frame(0.0625);
    EXPECT_EQ(completions, (std::vector<std::int32_t>{c.count}));
    EXPECT_TRUE(schedule->done());
  }
}

TEST_F(ScheduleTest, ForceCompleteAndCancelEndWithoutFurtherCalls) {
  std::shared_ptr<Schedule> forced = add(now(), 10);
  std::shared_ptr<Schedule> cancelled = add(now(), 10);
  frame(1);
  // Forcing calls back at once with a count of 1 and sets the elapsed time to the full interval,
  // although 1 s has passed. Cancelling ends the timer without a call. Both stay with the manager
  // until its next step.
  forced->ForceComplete();
  cancelled->Cancle();
  EXPECT_EQ(completions, (std::vector<std::int32_t>{1}));
  EXPECT_DOUBLE_EQ(forced->updateDeltaTime(), 10.0);
  frame(1);  // both removed at this step
  frame(20);
  EXPECT_EQ(completions, (std::vector<std::int32_t>{1}));
  EXPECT_FALSE(GameScheduleManager::instance()->Contains(forced));
  EXPECT_FALSE(GameScheduleManager::instance()->Contains(cancelled));
  EXPECT_FALSE(forced->onComplete);  // disposed on removal
}

// Additions and removals take effect in a frame, not at the call. A timer removed while still
// queued can be found until then, whereas a listed one is hidden from Find() at once.
TEST_F(ScheduleTest, FindSeesQueuedTimersAndRemoveBeforeJoiningDropsIt) {
  GameScheduleManager& manager = *GameScheduleManager::instance();
  std::shared_ptr<Schedule> waiting = add(now(), 10);
  manager.Remove(waiting);
  EXPECT_EQ(manager.Find(waiting), waiting);  // still in the add queue

  std::shared_ptr<Schedule> listed = add(now(), 10);
  // Works through both requests: the removed timer is dropped instead of joining, so the list
  // holds one.
  frame(1);
  EXPECT_FALSE(manager.Contains(waiting));  // never joined
  EXPECT_EQ(manager.scheduleCount(), 1u);
  manager.Remove(listed);
  EXPECT_EQ(manager.Find(listed), nullptr);  // queued for removal
  frame(1);
  EXPECT_EQ(manager.scheduleCount(), 0u);
}

// The callback changes the manager while it is stepping its timers, so both requests have to wait
// until the step can take them in without disturbing the loop.
TEST_F(ScheduleTest, CallbacksMayAddAndRemoveTimersDuringTheStep) {
  GameScheduleManager& manager = *GameScheduleManager::instance();
  std::shared_ptr<Schedule> second;
  std::shared_ptr<Schedule> first = manager.Add(
      now(), TimeSpan::fromSeconds(1),
      [&](std::int32_t) {
        // The second timer would record its completion through add(), so completions staying empty
        // shows that it did not run.
        second = add(now(), 1);
        manager.Remove(second);
      },
      nullptr, true, false);
  frame(1);
  frame(1);  // first completes, makes and removes the second
  EXPECT_TRUE(second);
  // These two frames give the second timer time to join and run out its 1 s, had the removal been
  // lost.
  frame(1);
  frame(1);
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(manager.scheduleCount(), 0u);
}

// One timer is in the list and one still in the queue, so both places have to be emptied.
// Disposing also clears the callback of the listed timer, which the test still holds.
TEST_F(ScheduleTest, DisposeDropsEveryTimerAndTheManagerGoesOn) {
  GameScheduleManager& manager = *GameScheduleManager::instance();
  std::shared_ptr<Schedule> listed = add(now(), 10);
  frame(1);
  std::shared_ptr<Schedule> waiting = add(now(), 10);
  manager.Dispose();
  EXPECT_FALSE(manager.Contains(listed));
  EXPECT_FALSE(manager.Contains(waiting));
  EXPECT_FALSE(listed->onComplete);
  frame(20);
  EXPECT_TRUE(completions.empty());

  // The returned pointer is dropped here, so the manager alone keeps this timer alive until it
  // completes.
  add(now(), 1);
  frame(0.5);
  frame(0.5);
  EXPECT_EQ(completions, (std::vector<std::int32_t>{1}));
}

// After 1.5 s of 2, Reset() starts over from now. The timer is still listed, so the next frame
// steps it directly, without a frame for joining.
TEST_F(ScheduleTest, ResetRunsTheIntervalAgainWhileListed) {
  std::shared_ptr<Schedule> schedule = add(now(), 2);
  frame(1);
  frame(0.5);
  EXPECT_EQ(completions, (std::vector<std::int32_t>{}));
  schedule->Reset();
  EXPECT_DOUBLE_EQ(schedule->updateDeltaTime(), 0.0);
  EXPECT_EQ(schedule->startTime(), now());
  frame(2);
  EXPECT_EQ(completions, (std::vector<std::int32_t>{1}));
}

// A completion that disposes its own timer (as a record that lets go of it may) must not
// destroy the callback it is running in.
TEST_F(ScheduleTest, ACompletionMayDisposeItsOwnTimer) {
  // Captured by reference and filled when Add() returns. That works because the timer starts now
  // with a 1 s interval, so the callback does not run inside Add().
  std::shared_ptr<Schedule> schedule;
  std::vector<std::string> seen;
  // The tag is owned by the closure, and 64 characters are too long for the usual in-place storage
  // of short strings, so its text lies on the heap. Reading it after Dispose() would touch freed
  // memory if the callback had been destroyed while running.
  auto complete = [&schedule, &seen, tag = std::string(64, 'x')](std::int32_t count) {
    schedule->Dispose();
    seen.push_back(tag.substr(0, 1) + std::to_string(count));
  };
  schedule = GameScheduleManager::instance()->Add(now(), TimeSpan::fromSeconds(1), complete, nullptr,
                                                  true, false);
  schedule->ForceComplete();
  EXPECT_EQ(seen, (std::vector<std::string>{"x1"}));
  // The callback lived to its end, but the disposal still holds afterwards.
  EXPECT_FALSE(schedule->onComplete);
}
}  // namespace
