/*
 * Turns time spans and float seconds into timer texts, and compares dates. The texts come from
 * whole divisions of ticks: the leading unit is a running total, and the units after it wrap at
 * their range. Float input first passes `spanOfSeconds`, and when that gives nothing a fixed zero
 * text is returned. The date functions reduce to one signed difference in seconds, whose sign
 * `isPassedTime` tests.
 */
#include "game/data/text/TimeHelper.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::int64_t ticksPerSecond = engine::TimeSpan::TicksPerSecond;
constexpr std::int64_t ticksPerMinute = engine::TimeSpan::TicksPerMinute;
constexpr std::int64_t ticksPerHour = engine::TimeSpan::TicksPerHour;
constexpr std::int64_t ticksPerDay = engine::TimeSpan::TicksPerDay;

// A span that has run past its end (a timer that overran) reads as no time left.
engine::TimeSpan atLeastZero(engine::TimeSpan span) { return span.ticks() < 0 ? engine::TimeSpan::zero() : span; }

// The division cuts, so a unit counts only once it is complete: 59.9 seconds are 0 minutes.
std::int64_t totalWhole(engine::TimeSpan span, std::int64_t unit) { return atLeastZero(span).ticks() / unit; }
// The remainder drops what the larger unit already shows. For 93784 seconds (26:03:04) the minutes
// are 93784 / 60 = 1563, and 1563 % 60 = 3.
std::int64_t component(engine::TimeSpan span, std::int64_t unit, std::int64_t range) {
  return (atLeastZero(span).ticks() / unit) % range;
}

// At least `width` digits, zeros on the left.
std::string padded(std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  // Longer values are kept whole, so 100 at width 2 stays "100". The test also guards the
  // subtraction, which is unsigned and would wrap for them.
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// The seconds rounded to the nearest millisecond, halves away from zero; none below one
// second and for values that are not finite.
std::optional<engine::TimeSpan> spanOfSeconds(float seconds) {
  // NaN fails every comparison, so `seconds < 1.0f` alone would let it through. The limit applies
  // before rounding: 0.9999 gives no span, although it would round to 1.000.
  if (!std::isfinite(seconds) || seconds < 1.0f) return std::nullopt;
  return engine::TimeSpan::fromSeconds(seconds);
}

std::optional<engine::DateTime> parseDate(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return engine::DateTime::parse(text);
}

}  // namespace

std::string TimeHelper::timeSpan_HHMMSS(engine::TimeSpan span) {
  return std::to_string(totalWhole(span, ticksPerHour)) + ":" +
         padded(component(span, ticksPerMinute, 60), 2) + ":" +
         padded(component(span, ticksPerSecond, 60), 2);
}

std::string TimeHelper::timeSpan_HHMMSS(float seconds) {
  std::optional<engine::TimeSpan> span = spanOfSeconds(seconds);
  return span ? timeSpan_HHMMSS(*span) : "0:00:00";
}

std::string TimeHelper::timeSpan_HHMM(engine::TimeSpan span) {
  return std::to_string(totalWhole(span, ticksPerHour)) + ":" +
         padded(component(span, ticksPerMinute, 60), 2);
}

std::string TimeHelper::timeSpan_HHMM(float seconds) {
  std::optional<engine::TimeSpan> span = spanOfSeconds(seconds);
  return span ? timeSpan_HHMM(*span) : "0:00";
}

std::string TimeHelper::timeSpan_MMSS(engine::TimeSpan span) {
  return std::to_string(totalWhole(span, ticksPerMinute)) + ":" +
         padded(component(span, ticksPerSecond, 60), 2);
}

std::string TimeHelper::timeSpan_MMSS(float seconds) {
  std::optional<engine::TimeSpan> span = spanOfSeconds(seconds);
  return span ? timeSpan_MMSS(*span) : "0:00";
}

std::string TimeHelper::timeSpan_MMSS_00(float seconds) {
  std::optional<engine::TimeSpan> span = spanOfSeconds(seconds);
  if (!span) return "00:00";
  // The minutes are padded here, unlike in `timeSpan_MMSS`: 65 seconds read "01:05" rather than
  // "1:05".
  return padded(totalWhole(*span, ticksPerMinute), 2) + ":" +
         padded(component(*span, ticksPerSecond, 60), 2);
}

std::string TimeHelper::timeSpan_DDHH(engine::TimeSpan span) {
  std::string hours = std::to_string(component(span, ticksPerHour, 24)) + " H";
  // The raw ticks can be tested because a negative span is below one day too; it then reads "0 H"
  // through the clamp in `component`. A span of 29 hours gives "1 D 5 H".
  if (span.ticks() >= ticksPerDay) return std::to_string(totalWhole(span, ticksPerDay)) + " D " + hours;
  return hours;
}

std::int64_t TimeHelper::wholeSeconds(float seconds) {
  // Uses the same rounding as the texts, so 59.9996 gives 60 here just as it reads "1:00" there.
  std::optional<engine::TimeSpan> span = spanOfSeconds(seconds);
  return span ? totalWhole(*span, ticksPerSecond) : 0;
}

float TimeHelper::getRemainSecond(engine::DateTime now, engine::DateTime target) {
  // The difference is taken in whole ticks and divided as a double; narrowing to float comes last,
  // so precision is lost only in the result.
  return static_cast<float>(static_cast<double>((target - now).ticks()) / ticksPerSecond);
}

float TimeHelper::getRemainSecond(std::string_view now, std::string_view target) {
  std::optional<engine::DateTime> nowDate = parseDate(now);
  std::optional<engine::DateTime> targetDate = parseDate(target);
  // One unreadable date is enough for 0, which `isPassedTime` then takes as not passed.
  if (!nowDate || !targetDate) return 0.0f;
  return getRemainSecond(*nowDate, *targetDate);
}

bool TimeHelper::isPassedTime(engine::DateTime now, engine::DateTime target) {
  // Strictly below zero: a target equal to now has not passed yet.
  return getRemainSecond(now, target) < 0.0f;
}

bool TimeHelper::isPassedTime(std::string_view now, std::string_view target) {
  return getRemainSecond(now, target) < 0.0f;
}
