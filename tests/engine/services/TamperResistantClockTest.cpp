/*
 * Checks a clock that takes the device time once as an anchor and from then on counts by elapsed
 * time, so changing the device clock does not move it. A manual source stands in for both clocks
 * and can be advanced, set or rebooted. Pausing stores the state in a file, and setting the source
 * again acts as a new run that carries on from it. Readings are in ticks and must not go
 * backwards, even when a reboot restarts the elapsed time.
 */
#include "engine/services/TamperResistantClock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

// There are ten million ticks to a second, so one tick is 100 nanoseconds.
constexpr std::int64_t second = 10000000LL;
constexpr std::int64_t day = 86400 * second;
// 2024-01-01 00:00 in ticks.
constexpr std::int64_t start = 638396640000000000LL;

TEST(TamperResistantClockTest, FollowsRealTimeButNotTheDeviceClock) {
  // Declared before the scope that installs it, so the source outlives its use.
  engine::ManualClockSource source(start);
  engine::ScopedClockSource scoped(source);

  // The first reading sets the anchor, so the device clock must be right at this point.
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start);
  source.advance(5 * second);
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 5 * second);

  source.setWallTicks(start - day);  // set back
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 5 * second);
  source.setWallTicks(start + 30 * day);  // set forward
  source.advance(second);
  // The 5 seconds from before plus 1 now; the 30 days added to the device clock leave no trace.
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 6 * second);
}

TEST(TamperResistantClockTest, KeepsCountingWhilePaused) {
  engine::ManualClockSource source(start);
  engine::ScopedClockSource scoped(source);
  // Read only to set the anchor before the pause.
  engine::TamperResistantClock::nowTicks();

  engine::TamperResistantClock::pause();
  EXPECT_TRUE(engine::TamperResistantClock::isPaused());
  source.advance(3600 * second);
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 3600 * second);
  engine::TamperResistantClock::resume();
  EXPECT_FALSE(engine::TamperResistantClock::isPaused());
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 3600 * second);
}

TEST(TamperResistantClockTest, NeverGoesBackWhenTheElapsedClockRestarts) {
  engine::ManualClockSource source(start);
  engine::ScopedClockSource scoped(source);
  source.advance(10 * second);
  engine::TamperResistantClock::nowTicks();  // anchors with elapsed at 10 s
  source.advance(10 * second);
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 20 * second);

  source.reboot();
  source.setWallTicks(start);
  // Elapsed time has restarted and the device clock is back at the start, so both would give an
  // earlier time. The last reading is held instead, and counting goes on from there.
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 20 * second);
  source.advance(second);
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + 21 * second);
}

// A run that ends after `pause` and a later run, with the device clock changed in between.
struct RestartCase {
  const char* name;
  bool reboot;
  std::int64_t realGap;      // real time between the runs
  std::int64_t deviceShift;  // how far the player moves the device clock meanwhile
  std::int64_t expected;     // first reading of the second run, from `start`
};

// Each case runs the same two-run scenario with its own gap, clock shift and kind of restart.
class TamperResistantClockRestartTest : public testing::TestWithParam<RestartCase> {};

TEST_P(TamperResistantClockRestartTest, CarriesOnFromTheStoredState) {
  const RestartCase& c = GetParam();
  testing_support::TempDir dir;
  engine::ManualClockSource source(start);
  engine::ScopedClockSource scoped(source);
  // Set before the pause, which writes the state there.
  engine::TamperResistantClock::setStateFile(dir.path() / "clock.json");
  engine::TamperResistantClock::nowTicks();
  engine::TamperResistantClock::pause();

  if (c.reboot) {
    source.reboot(c.realGap);
  } else {
    source.advance(c.realGap);
  }
  // The shift is added to the current device time, so the gap between the runs is still included.
  source.setWallTicks(source.wallTicks() + c.deviceShift);
  engine::TamperResistantClock::setSource(&source);  // a new run anchors again
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + c.expected);
}

// Within one boot the elapsed time still counts, so a shift of 5 days either way leaves the gap of
// 3600 s. After a reboot only the device clock is left: it gives 3600 s when untouched, but 60 s
// minus a day lies before the last reading, so the result stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TamperResistantClockRestartTest,
    testing::Values(RestartCase{"SameBoot", false, 3600 * second, 0, 3600 * second},
                    RestartCase{"SameBootClockForward", false, 3600 * second, 5 * day,
                                3600 * second},
                    RestartCase{"SameBootClockBack", false, 3600 * second, -5 * day,
                                3600 * second},
                    RestartCase{"RebootTakesDeviceClock", true, 3600 * second, 0, 3600 * second},
                    RestartCase{"RebootNeverBeforeLastReading", true, 60 * second, -day, 0}),
    [](const testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

TEST(TamperResistantClockTest, UnreadableStateFileFallsBackToTheDeviceClock) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "clock.json";
  // The object is never closed, so parsing fails.
  std::ofstream(file) << "{\"bootId\": 7";
  engine::LogCapture log;
  engine::ManualClockSource source(start);
  engine::ScopedClockSource scoped(source);
  engine::TamperResistantClock::setStateFile(file);

  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start);
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "Clock state unreadable"));

  engine::TamperResistantClock::pause();  // replaces the broken file
  source.advance(second);
  engine::TamperResistantClock::setSource(&source);
  // The second run finds the file written by the pause and adds the second that passed since.
  EXPECT_EQ(engine::TamperResistantClock::nowTicks(), start + second);
}

}  // namespace
