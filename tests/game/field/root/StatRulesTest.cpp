/*
 * Runs tables of cases through StatRules, where the manager and decoration bonuses add up to one
 * share of the base value. That share raises speed and volume and shortens time; speed and time
 * then stop at the Config limits.
 */
#include "game/field/root/StatRules.h"

#include <gtest/gtest.h>

#include "tests/game/field/FieldFixture.h"

namespace {

// The fixture's Config: LimitMoveSpeed 8.5, LimitProcessTime 0.5.
using StatRulesTest = field_test::FieldTest;

TEST_F(StatRulesTest, SpeedTimeAndVolumeTakeTheManagerAndDecorationBonuses) {
  struct SpeedCase {
    const char* name;
    float speed, manager, deco, expected;
  };
  // 2 * (1 + 0.25) is 2.5, 8 * 1.5 = 12 is cut to 8.5, and 1 * (1 - 2) = -1 becomes 0.
  for (const SpeedCase& c : {SpeedCase{"raised by both", 2.0f, 0.125f, 0.125f, 2.5f},
                             SpeedCase{"kept under the limit", 8.0f, 0.5f, 0.0f, 8.5f},
                             SpeedCase{"never below 0", 1.0f, -2.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.name);
    // Exact comparison works because these inputs and results are exact in binary floating point.
    EXPECT_EQ(StatRules::speed(c.speed, c.manager, c.deco), c.expected);
  }

  struct TimeCase {
    const char* name;
    float time, manager, deco, expected;
  };
  // 10 * (1 - 0.5) is 5, while 1 * (1 - 0.75) = 0.25 is lifted to 0.5.
  for (const TimeCase& c : {TimeCase{"cut by both", 10.0f, 0.25f, 0.25f, 5.0f},
                            TimeCase{"not below the limit", 1.0f, 0.5f, 0.25f, 0.5f},
                            TimeCase{"no bonus", 3.0f, 0.0f, 0.0f, 3.0f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StatRules::time(c.time, c.manager, c.deco), c.expected);
  }

  struct VolumeCase {
    const char* name;
    int volume;
    float manager, deco;
    int expected;
  };
  // Half of 7 is 3.5, of which only 3 is added, giving 10.
  for (const VolumeCase& c : {VolumeCase{"a fixed-point share", 1000, 0.1f, 0.05f, 1150},
                              VolumeCase{"the share truncated", 7, 0.5f, 0.0f, 10},
                              VolumeCase{"no bonus", 9, 0.0f, 0.0f, 9}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StatRules::volume(c.volume, c.manager, c.deco), c.expected);
  }
}

}  // namespace
