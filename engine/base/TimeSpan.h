/*
 * Holds a signed duration as one 64-bit tick count from which the other values are derived.
 * Constructors and factories turn units into ticks, accessors divide them back out, and arithmetic
 * and comparison act on the count directly. The fractional factories share interval for rounding
 * and overflow checks.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns.
class TimeSpan {
 public:
  // The 64-bit type of these constants also widens the int products in the constructors.
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer is not silently taken as a tick count.
  constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : TimeSpan(0, hours, minutes, seconds) {}
  // Parts are summed without limits on each: 25 hours becomes one day and one hour.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : m_ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  static constexpr TimeSpan zero() { return TimeSpan(0); }
  // The from* factories round to the nearest millisecond, as the engine's runtime does.
  static TimeSpan fromDays(double days) { return interval(days, 86'400'000.0); }
  static TimeSpan fromHours(double hours) { return interval(hours, 3'600'000.0); }
  static TimeSpan fromMinutes(double minutes) { return interval(minutes, 60'000.0); }
  static TimeSpan fromSeconds(double seconds) { return interval(seconds, 1'000.0); }
  // Fractions of a millisecond are rounded away; use fromTicks to keep them.
  static TimeSpan fromMilliseconds(double milliseconds) { return interval(milliseconds, 1.0); }
  static constexpr TimeSpan fromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

  constexpr std::int64_t ticks() const { return m_ticks; }
  // The whole-part accessors truncate towards zero and carry the sign: minus 90 minutes gives
  // hours() -1 and minutes() -30.
  constexpr int days() const { return static_cast<int>(m_ticks / TicksPerDay); }
  constexpr int hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
  constexpr int milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
  // The total accessors express the entire span in one unit, fraction included: 90 minutes gives
  // totalHours() 1.5 where hours() gives 1.
  constexpr double totalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
  constexpr double totalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
  constexpr double totalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
  constexpr double totalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
  constexpr double totalMilliseconds() const {
    return static_cast<double>(m_ticks) / TicksPerMillisecond;
  }
  // Drops the sign, so minus five seconds becomes five seconds.
  constexpr TimeSpan duration() const { return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks); }

  // "[-][d.]hh:mm:ss[.fffffff]".
  std::string toString() const;
  // Custom format: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, '\' escapes a
  // character and quotes enclose literal text. Throws std::invalid_argument on a bad format.
  std::string toString(std::string_view format) const;

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_ticks + o.m_ticks); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_ticks - o.m_ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  constexpr TimeSpan& operator+=(TimeSpan o) { m_ticks += o.m_ticks; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { m_ticks -= o.m_ticks; return *this; }
  // Orders by signed ticks, so a negative span sorts below zero; the defaulted operator also
  // supplies equality.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Rounds to whole milliseconds and throws std::overflow_error for NaN or a result too large for
  // the tick count.
  static TimeSpan interval(double value, double millisecondsPerUnit);
  std::int64_t m_ticks = 0;
};

}  // namespace engine
