/*
 * Checks DateTime and TimeSpan arithmetic, their text forms and the errors they raise. Ticks of
 * 100 nanoseconds counted from 0001-01-01 are the common ground: calendar fields are turned into
 * ticks and back, and parsed text is compared with dates built from fields. The clock and the
 * local offset can be pinned through static setters, which the conversion test does and then
 * undoes, since the pins would otherwise reach the tests that run after it.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, TicksMatchTheCalendar) {
  struct Case {
    int year, month, day, hour, minute, second;
    std::int64_t ticks;
    DayOfWeek weekday;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday},
      {1970, 1, 1, 0, 0, 0, DateTime::UnixEpochTicks, DayOfWeek::Thursday},
      {2000, 2, 29, 12, 0, 0, 630'874'224'000'000'000, DayOfWeek::Tuesday},
      {2024, 12, 31, 23, 59, 59, 638'712'863'990'000'000, DayOfWeek::Tuesday},
  };
  // Goes both ways: fields to ticks first, then a second date built from the expected ticks alone,
  // so an error in one direction cannot hide the same error in the other.
  for (const Case& c : cases) {
    DateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(date.ticks(), c.ticks) << c.year;
    DateTime back(c.ticks);
    EXPECT_EQ(back.year(), c.year);
    EXPECT_EQ(back.month(), c.month);
    EXPECT_EQ(back.day(), c.day);
    EXPECT_EQ(back.hour(), c.hour);
    EXPECT_EQ(back.second(), c.second);
    EXPECT_EQ(back.dayOfWeek(), c.weekday) << c.year;
  }
  EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
}

TEST(DateTime, RejectsDatesThatDoNotExist) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  // 2024 + 8000 is the year 10024, past the last supported year, 9999.
  EXPECT_THROW(DateTime(2024, 1, 1).addYears(8000), std::out_of_range);
}

TEST(DateTime, MonthsKeepTheDayCutToTheMonth) {
  // January 31 has no counterpart in February, so the day is cut to 29, the last day of that month
  // in a leap year.
  EXPECT_EQ(DateTime(2024, 1, 31).addMonths(1), DateTime(2024, 2, 29));
  // Month 12 + 2 runs over into February of the next year, and the time of day is kept.
  EXPECT_EQ(DateTime(2023, 12, 15, 8, 0, 0).addMonths(2), DateTime(2024, 2, 15, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 31).addMonths(-1), DateTime(2024, 2, 29));
}

TEST(DateTime, LocalAndUniversalFollowThePinnedOffset) {
  DateTime::setTestLocalOffset(TimeSpan(9, 0, 0));
  DateTime::setTestClock([] { return DateTime(2024, 5, 1, 15, 30, 0, DateTimeKind::Utc); });
  // 15:30 UTC plus nine hours is 24:30, so the local date moves on to May 2.
  EXPECT_EQ(DateTime::now(), DateTime(2024, 5, 2, 0, 30, 0));
  EXPECT_EQ(DateTime::now().kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::utcNow().kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::now().toUniversalTime(), DateTime::utcNow());
  // Unspecified is taken as UTC by toLocalTime and as local by toUniversalTime.
  DateTime plain(2024, 5, 1, 12, 0, 0);
  EXPECT_EQ(plain.toLocalTime(), DateTime(2024, 5, 1, 21, 0, 0));
  EXPECT_EQ(plain.toUniversalTime(), DateTime(2024, 5, 1, 3, 0, 0));
  // Both pins are static and must be cleared here, or later tests would see a fixed clock and
  // offset.
  DateTime::setTestClock(nullptr);
  DateTime::setTestLocalOffset(std::nullopt);
}

TEST(DateTime, RoundTripTextAndParsing) {
  // 1,234,567 ticks are 0.1234567 seconds, which fills the seven decimals of the round-trip text.
  DateTime utc(DateTime(2024, 5, 1, 15, 30, 7).ticks() + 1234567, DateTimeKind::Utc);
  EXPECT_EQ(utc.toString(), "2024-05-01T15:30:07.1234567Z");
  EXPECT_EQ(DateTime::parse(utc.toString()), utc);
  EXPECT_EQ(DateTime::parse(utc.toString())->kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::parse("2024-05-01 15:30:07"), DateTime(2024, 5, 1, 15, 30, 7));
  EXPECT_EQ(DateTime::parse("2024-05-01"), DateTime(2024, 5, 1));
  for (const char* bad : {"", "2024-5-1", "2024-02-30", "2024-05-01T25:00:00", "2024-05-01 10:00:00x", "20240501"}) {
    EXPECT_FALSE(DateTime::parse(bad).has_value()) << bad;
  }
}

TEST(DateTime, ReadsIsoAndInvariantFormsAndSaysWhyNot) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<DateTime> expected;
    const char* reason;  // when refused
  };
  const DateTime afternoon(2024, 5, 1, 13, 45, 0);
  // The name labels the failure trace, and the reason is the exact text that parse must hand back;
  // it is empty for accepted forms.
  const Case cases[] = {
      {"IsoMinutes", "2024-05-01 13:45", afternoon, ""},
      {"IsoTMinutes", "2024-05-01T13:45", afternoon, ""},
      {"IsoFraction", "2024-05-01T13:45:00.5", afternoon + TimeSpan(5'000'000), ""},
      {"InvariantGeneral", "05/01/2024 13:45:00", afternoon, ""},
      {"InvariantMinutes", "05/01/2024 13:45", afternoon, ""},
      {"InvariantDate", "05/01/2024", DateTime(2024, 5, 1), ""},
      {"InvariantShortDigits", "5/1/2024 9:05:07", DateTime(2024, 5, 1, 9, 5, 7), ""},
      {"InvariantUtc", "12/31/2024 23:59:59Z", DateTime(2024, 12, 31, 23, 59, 59, DateTimeKind::Utc), ""},
      {"Empty", "", std::nullopt, "the text is empty"},
      {"Words", "not a date", std::nullopt, "it is not a date (yyyy-MM-dd or MM/dd/yyyy)"},
      {"DayFirst", "13/01/2024", std::nullopt, "there is no month 13"},
      {"TwoDigitYear", "05/01/24", std::nullopt, "it is not a date (yyyy-MM-dd or MM/dd/yyyy)"},
      {"DotsDate", "01.05.2024", std::nullopt, "it is not a date (yyyy-MM-dd or MM/dd/yyyy)"},
      {"NoLeapDay", "02/29/2023", std::nullopt, "2023-02 has no day 29"},
      {"TAfterInvariant", "05/01/2024T13:45", std::nullopt, "\"T13:45\" follows the date"},
      {"HourOnly", "2024-05-01 13", std::nullopt, "the time is not HH:mm or HH:mm:ss"},
      {"OneDigitMinute", "05/01/2024 13:4", std::nullopt, "the time is not HH:mm or HH:mm:ss"},
      {"EmptyFraction", "2024-05-01 13:45:00.", std::nullopt, "the fraction of a second has no digits"},
      {"Hour24", "05/01/2024 24:00", std::nullopt, "there is no time 24:00:00"},
      {"TwelveHourClock", "05/01/2024 1:45 PM", std::nullopt, "\" PM\" follows the time"},
      {"YearZero", "0000-01-01", std::nullopt, "there is no year 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts empty, so the last check also proves that a successful parse writes no reason.
    std::string reason;
    std::optional<DateTime> parsed = DateTime::parse(c.text, &reason);
    EXPECT_EQ(parsed, c.expected);
    if (parsed && c.expected) {
      // Equality of dates looks at the ticks and not at the kind, as the Local now() equal to a
      // plain date above shows, so the kind needs its own check.
      EXPECT_EQ(parsed->kind(), c.expected->kind());
    }
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(TimeSpan, PartsTotalsAndMillisecondRounding) {
  TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.days(), 1);
  EXPECT_EQ(span.hours(), 2);
  EXPECT_EQ(span.minutes(), 3);
  EXPECT_EQ(span.seconds(), 4);
  EXPECT_EQ(span.milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).totalMinutes(), 1.5);
  // Seconds are rounded to whole milliseconds before they become ticks: 1.0004 gives 1000 ms, and
  // 1.0005 gives 1001 ms, or 10,010,000 ticks.
  EXPECT_EQ(TimeSpan::fromSeconds(1.0004).ticks(), 10'000'000);
  EXPECT_EQ(TimeSpan::fromSeconds(1.0005).ticks(), 10'010'000);
  EXPECT_EQ(TimeSpan::fromSeconds(-1.5).toString(), "-00:00:01.5000000");
  EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1)).totalHours(), 24.0);
  EXPECT_THROW(TimeSpan::fromDays(1e20), std::overflow_error);
  EXPECT_EQ(TimeSpan(0, 3, 7).toString("mm\\:ss"), "03:07");
  // 26 hours are 1 day and 2 hours. The backslash makes the point a literal, since separators have
  // no meaning of their own in a span format.
  EXPECT_EQ(TimeSpan(26, 0, 0).toString("d\\.hh"), "1.02");
  EXPECT_THROW(TimeSpan(1).toString("q"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
