/*
 * Feeds small time steps to a repeating timer and to two interpolators, one for a number and one
 * for a vector, and checks what each step reports. The timer answers through its return value, the
 * interpolators through a callback that receives a done flag and the current value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/state/UpdateLerpValue.h"
#include "framework/core/state/UpdateLerpVector3.h"
#include "framework/core/state/UpdateTimer.h"

namespace {

TEST(UpdateTimer, FiresWhenTheIntervalPassesAndDropsTheSurplus) {
  struct Case {
    const char* name;
    float interval;
    bool immediately;
    bool initialized;
    std::vector<float> steps;
    std::vector<bool> fired;
  };
  // With 0.6 s steps the clock reads 0.6 and stays quiet, reads 1.2 and fires, then starts again
  // from zero. An interval of 0 fires on each step, even one of length 0.
  const Case cases[] = {
      {"immediately", 1.0f, true, true, {0.01f, 0.5f, 0.5f}, {true, false, true}},
      {"0.6 s steps", 1.0f, false, true, {0.6f, 0.6f, 0.6f, 0.6f}, {false, true, false, true}},
      {"never initialised", 0.0f, false, false, {0.0f, 0.1f, 5.0f}, {true, true, true}},
  };
  for (const Case& c : cases) {
    Tamlib::UpdateTimer timer;
    if (c.initialized) timer.initialize(c.interval, c.immediately);
    for (std::size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(timer.update(c.steps[i]), c.fired[i]) << c.name << " step " << i;
  }
  Tamlib::UpdateTimer timer;
  timer.initialize(1.0f, false);
  timer.update(0.9f);
  timer.clearElapsedTime();
  // Without the clearing, 0.9 + 0.9 = 1.8 would pass the interval of 1.
  EXPECT_FALSE(timer.update(0.9f));
}

TEST(UpdateLerpValue, ReportsTheLerpThenTheEndOnEveryLaterStep) {
  Tamlib::UpdateLerpValue lerp;
  lerp.initialize(0.0f, 10.0f, 2.0f);
  std::vector<std::pair<bool, float>> reports;
  auto record = [&reports](bool done, float value) { reports.emplace_back(done, value); };
  lerp.update(0.5f, record);
  lerp.update(1.0f, record);
  lerp.update(0.5f, record);
  lerp.update(3.0f, record);
  // Elapsed times are 0.5, 1.5, 2 and 5 of 2 seconds, so the values are 2.5, 7.5, 10 and again 10:
  // the end value is held, not overshot.
  EXPECT_EQ(reports, (std::vector<std::pair<bool, float>>{{false, 2.5f}, {false, 7.5f}, {true, 10.0f}, {true, 10.0f}}));
  lerp.initialize(1.0f, 0.0f, 1.0f);
  lerp.update(0.5f);  // no callback: only time moves
  reports.clear();
  lerp.update(0.25f, record);
  // The silent step counts: 0.5 + 0.25 = 0.75 of the way from 1 to 0 gives 0.25.
  EXPECT_EQ(reports, (std::vector<std::pair<bool, float>>{{false, 0.25f}}));
}

TEST(UpdateLerpVector3, LerpsEachAxis) {
  Tamlib::UpdateLerpVector3 lerp;
  lerp.initialize({0, 10, -4}, {4, 0, 4}, 1.0f);
  engine::Vector3 value;
  // Starts as true so that a callback that never runs fails the next check.
  bool done = true;
  lerp.update(0.25f, [&](bool d, engine::Vector3 v) { done = d, value = v; });
  EXPECT_FALSE(done);
  EXPECT_EQ(value, engine::Vector3(1, 7.5f, -2));
  lerp.update(0.75f, [&](bool d, engine::Vector3 v) { done = d, value = v; });
  EXPECT_TRUE(done);
  EXPECT_EQ(value, engine::Vector3(4, 0, 4));
}

}  // namespace
