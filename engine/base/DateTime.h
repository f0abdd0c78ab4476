#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
inline constexpr EnumEntry<DateTimeKind> DateTimeKindNames[] = {
    {DateTimeKind::Unspecified, "Unspecified"}, {DateTimeKind::Utc, "Utc"}, {DateTimeKind::Local, "Local"}};
constexpr std::span<const EnumEntry<DateTimeKind>> enumEntries(DateTimeKind) { return DateTimeKindNames; }

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time: ticks of 100 ns since 0001-01-01 00:00:00 plus a kind (UTC, local or
// unspecified). Comparisons and differences use the ticks alone, whatever the kinds.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Throws std::out_of_range outside 0..MaxTicks.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime minValue() { return DateTime(); }
  static DateTime maxValue() { return DateTime(MaxTicks); }
  // The device clock, in local time and in UTC.
  static DateTime now();
  static DateTime utcNow();
  static DateTime today() { return now().date(); }
  static DateTime fromUnixSeconds(std::int64_t seconds);

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);

  constexpr std::int64_t ticks() const { return m_ticks; }
  constexpr DateTimeKind kind() const { return m_kind; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
  int minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
  int second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
  int millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
  DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
  int dayOfYear() const;
  DateTime date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }
  TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
  std::int64_t toUnixSeconds() const { return (m_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

  DateTime add(TimeSpan span) const { return DateTime(m_ticks + span.ticks(), m_kind); }
  DateTime addTicks(std::int64_t ticks) const { return DateTime(m_ticks + ticks, m_kind); }
  DateTime addMilliseconds(double value) const { return add(TimeSpan::fromMilliseconds(value)); }
  DateTime addSeconds(double value) const { return add(TimeSpan::fromSeconds(value)); }
  DateTime addMinutes(double value) const { return add(TimeSpan::fromMinutes(value)); }
  DateTime addHours(double value) const { return add(TimeSpan::fromHours(value)); }
  DateTime addDays(double value) const { return add(TimeSpan::fromDays(value)); }
  // Keeps the day of month, cut to the length of the target month.
  DateTime addMonths(int months) const;
  DateTime addYears(int years) const { return addMonths(years * 12); }

  // A Local time is returned as it is; Utc and Unspecified are taken as UTC.
  DateTime toLocalTime() const;
  // A Utc time is returned as it is; Local and Unspecified are taken as local time.
  DateTime toUniversalTime() const;
  static DateTime specifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind); }

  // "yyyy-MM-dd HH:mm:ss" style custom format: yyyy yy MM M dd d HH H hh h mm m ss s
  // f..fffffff tt, quoted text and '\' escapes kept as they stand, other characters copied.
  std::string toString(std::string_view format) const;
  // The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" (with "Z" for UTC).
  std::string toString() const;
  // Reads a date with an optional time. The date is "yyyy-MM-dd" (ISO) or the invariant
  // culture's "MM/dd/yyyy" (month and day may have one digit); the time follows after a
  // blank (or a "T" after an ISO date) as "HH:mm" or "HH:mm:ss" (the hour may have one
  // digit), seconds may carry a fraction of up to seven digits (more are cut), and a "Z"
  // after the time makes it UTC. So the round-trip form, "2024-05-01 13:45" and
  // "05/01/2024 13:45:00" are read. None for anything else, and then `reason` (when given)
  // says what is wrong.
  static std::optional<DateTime> parse(std::string_view text, std::string* reason = nullptr);

  TimeSpan operator-(const DateTime& o) const { return TimeSpan(m_ticks - o.m_ticks); }
  DateTime operator+(TimeSpan span) const { return add(span); }
  DateTime operator-(TimeSpan span) const { return add(-span); }
  bool operator==(const DateTime& o) const { return m_ticks == o.m_ticks; }
  std::strong_ordering operator<=>(const DateTime& o) const { return m_ticks <=> o.m_ticks; }

  // Pins the device clock and time zone for tests: `utcNow` answers utcNow(); `localOffset`
  // is the local time zone's offset from UTC. Empty restores the real one.
  static void setTestClock(std::function<DateTime()> utcNow);
  static void setTestLocalOffset(std::optional<TimeSpan> localOffset);
  // The local time zone's offset from UTC at that UTC time.
  static TimeSpan localOffsetAt(std::int64_t utcTicks);

 private:
  void civil(int& year, int& month, int& day) const;
  std::int64_t m_ticks = 0;
  DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace engine
