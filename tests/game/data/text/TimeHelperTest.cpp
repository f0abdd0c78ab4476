/*
 * Checks the formatting of seconds and time spans as clock text, their reduction to whole seconds,
 * and the signed count of seconds to a target time. Text forms show negative and non-finite input
 * as zero, while the count to a target keeps its sign. Unreadable date text gives neutral answers.
 */
#include "game/data/text/TimeHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Ordered comparisons with NaN are false, so a plain check for values below zero would let it
// through.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(TimeHelperTest, FormatsSecondsAsSpans) {
  // The largest unit is not wrapped: 3725 s is 62 * 60 + 5, shown as "62:05", and 90000 s is 25
  // hours. Seconds are rounded to the millisecond before the fraction is dropped, so 59.9996
  // becomes 60 while 0.5 becomes 0. The mmss00 form differs from mmss by padding minutes to two
  // digits.
  struct Case {
    float seconds;
    const char* hhmmss;
    const char* hhmm;
    const char* mmss;
    const char* mmss00;
    std::int64_t whole;
  };
  const Case cases[] = {
      {0.5f, "0:00:00", "0:00", "0:00", "00:00", 0},
      {0.0f, "0:00:00", "0:00", "0:00", "00:00", 0},
      {-5.0f, "0:00:00", "0:00", "0:00", "00:00", 0},
      {1.0f, "0:00:01", "0:00", "0:01", "00:01", 1},
      {65.0f, "0:01:05", "0:01", "1:05", "01:05", 65},
      {59.9996f, "0:01:00", "0:01", "1:00", "01:00", 60},  // rounded to the millisecond
      {3725.0f, "1:02:05", "1:02", "62:05", "62:05", 3725},
      {6000.0f, "1:40:00", "1:40", "100:00", "100:00", 6000},
      {90000.0f, "25:00:00", "25:00", "1500:00", "1500:00", 90000},
      {nan, "0:00:00", "0:00", "0:00", "00:00", 0},
      {inf, "0:00:00", "0:00", "0:00", "00:00", 0},
      {-inf, "0:00:00", "0:00", "0:00", "00:00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(c.seconds), c.hhmmss);
    EXPECT_EQ(TimeHelper::timeSpan_HHMM(c.seconds), c.hhmm);
    EXPECT_EQ(TimeHelper::timeSpan_MMSS(c.seconds), c.mmss);
    EXPECT_EQ(TimeHelper::timeSpan_MMSS_00(c.seconds), c.mmss00);
    EXPECT_EQ(TimeHelper::wholeSeconds(c.seconds), c.whole);
  }
}

TEST(TimeHelperTest, FormatsSpans) {
  // Days, hours, minutes, seconds. One day and 2 hours make 26 hours, and 26 * 60 + 3 makes 1563
  // minutes.
  engine::TimeSpan dayAndABit(1, 2, 3, 4);
  EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(dayAndABit), "26:03:04");
  EXPECT_EQ(TimeHelper::timeSpan_HHMM(dayAndABit), "26:03");
  EXPECT_EQ(TimeHelper::timeSpan_MMSS(dayAndABit), "1563:04");

  struct Case {
    engine::TimeSpan span;
    const char* ddhh;
  };
  // The day part appears from 24 hours on. Minutes are dropped, not rounded, so 23:59 stays at 23
  // hours.
  const Case cases[] = {
      {engine::TimeSpan(24, 0, 0), "1 D 0 H"},
      {engine::TimeSpan(23, 59, 0), "23 H"},
      {engine::TimeSpan(1, 5, 0, 0), "1 D 5 H"},
      {engine::TimeSpan(7, 30, 0), "7 H"},
      {engine::TimeSpan(0), "0 H"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeHelper::timeSpan_DDHH(c.span), c.ddhh);
}

// A timer that overran has a negative span left: it shows as nothing left, never "-1:-05".
TEST(TimeHelperTest, NegativeSpansReadAsZero) {
  // The most negative tick count has no positive counterpart in 64 bits, so negating it would
  // overflow. A single tick is the smallest step below zero.
  struct Case {
    const char* name;
    engine::TimeSpan span;
  } cases[] = {
      {"a tick", engine::TimeSpan(-1)},
      {"65 seconds", -engine::TimeSpan(0, 1, 5)},
      {"two hours", -engine::TimeSpan(2, 0, 0)},
      {"a day and more", -engine::TimeSpan(1, 5, 0, 0)},
      {"the most negative", engine::TimeSpan(std::numeric_limits<std::int64_t>::min())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TimeHelper::timeSpan_HHMMSS(c.span), "0:00:00");
    EXPECT_EQ(TimeHelper::timeSpan_HHMM(c.span), "0:00");
    EXPECT_EQ(TimeHelper::timeSpan_MMSS(c.span), "0:00");
    EXPECT_EQ(TimeHelper::timeSpan_DDHH(c.span), "0 H");
  }
}

// The current time comes first and the target second, so a target already behind gives a negative
// count. Passing is strict: a target equal to now has not passed yet.
TEST(TimeHelperTest, CountsSecondsToATarget) {
  engine::DateTime now(2024, 3, 1, 12, 0, 0);
  EXPECT_FLOAT_EQ(TimeHelper::getRemainSecond(now, now.addSeconds(90)), 90.0f);
  EXPECT_FLOAT_EQ(TimeHelper::getRemainSecond(now, now.addSeconds(-1)), -1.0f);
  EXPECT_FALSE(TimeHelper::isPassedTime(now, now));
  EXPECT_TRUE(TimeHelper::isPassedTime(now, now.addSeconds(-1)));

  EXPECT_FLOAT_EQ(TimeHelper::getRemainSecond("2024-03-01 12:00:00", "2024-03-01 12:01:30"), 90.0f);
  EXPECT_TRUE(TimeHelper::isPassedTime("2024-03-01 12:00:00", "2024-03-01 11:59:59"));
  // Broken text on either side gives 0 seconds, which a caller cannot tell from a target reached
  // just now. isPassedTime answers false for a broken current time, even with a target as old as
  // 2020.
  for (const char* broken : {"", "tomorrow", "2024-13-01"}) {
    SCOPED_TRACE(broken);
    EXPECT_EQ(TimeHelper::getRemainSecond("2024-03-01 12:00:00", broken), 0.0f);
    EXPECT_EQ(TimeHelper::getRemainSecond(broken, "2024-03-01 12:00:00"), 0.0f);
    EXPECT_FALSE(TimeHelper::isPassedTime(broken, "2020-01-01 00:00:00"));
  }
}

}  // namespace
