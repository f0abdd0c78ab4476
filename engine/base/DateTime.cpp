/*
 * Implements calendar dates on top of a single count of 100 ns ticks. Constructors check their
 * input and turn it into ticks; civil() goes the other way and feeds the date getters, addMonths()
 * and toString(). The clock and the local offset are read through replaceable test values held in
 * function statics, and now() and the zone conversions build on them. parse() checks the text
 * itself and reports a reason where the constructors would throw.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

std::function<DateTime()>& testClock() {
  static std::function<DateTime()> clock;
  return clock;
}
std::optional<TimeSpan>& testLocalOffset() {
  static std::optional<TimeSpan> offset;
  return offset;
}

// Days from 0001-01-01 to the date (proleptic Gregorian calendar).
std::int64_t daysFromCivil(int year, int month, int day) {
  static constexpr int daysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // Counts the full years before this one, with their leap days. For 1970-01-01 y is 1969: 718685
  // + 492 - 19 + 4 = 719162 days, which times TicksPerDay is UnixEpochTicks.
  std::int64_t y = year - 1;
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + daysBeforeMonth[month - 1] + day - 1;
  // The table is for common years, so dates after February in a leap year need one more day.
  if (month > 2 && DateTime::isLeapYear(year)) ++days;
  return days;
}

void checkTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) {
    throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
}

std::int64_t dateTicks(int year, int month, int day) {
  // The month is tested before daysInMonth() is called, which would throw its own error for a bad
  // month.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DateTime::daysInMonth(year, month)) {
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  return daysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

std::int64_t timeTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

void appendNumber(std::string& text, long long value, int width) {
  char buffer[32];
  // The width is a minimum: shorter values are padded with zeros, longer ones are not cut.
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  text += buffer;
}

// Reads `least` to `most` digits at `at`; false (and `at` unchanged) for fewer.
bool readNumber(std::string_view text, std::size_t& at, std::size_t least, std::size_t most, int& value) {
  std::size_t end = at;
  value = 0;
  // Stops after `most` digits and leaves further ones for the next read, so "123" read with a
  // limit of 2 leaves the 3, where a separator is then expected.
  while (end < text.size() && end - at < most && text[end] >= '0' && text[end] <= '9') {
    value = value * 10 + (text[end++] - '0');
  }
  if (end - at < least) return false;
  at = end;
  return true;
}

bool readChar(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

std::string twoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

}  // namespace

// Arithmetic such as add() relies on this check to throw when a result leaves the range.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) { checkTicks(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(dateTicks(year, month, day)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_ticks(dateTicks(year, month, day) + timeTicks(hour, minute, second, millisecond)), m_kind(kind) {}

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

void DateTime::civil(int& year, int& month, int& day) const {
  std::int64_t days = m_ticks / TimeSpan::TicksPerDay;
  // Peels off cycles of 400, 100, 4 and 1 years, which have 146097, 36524, 1461 and 365 days when
  // counted from year 1.
  std::int64_t y400 = days / 146097;
  days %= 146097;
  std::int64_t y100 = days / 36524;
  // The last day of a 400-year cycle divides to 4, because that cycle has one day more than four
  // centuries; it still belongs to the fourth century.
  if (y100 == 4) y100 = 3;
  days -= y100 * 36524;
  std::int64_t y4 = days / 1461;
  days %= 1461;
  std::int64_t y1 = days / 365;
  // The same for the last day of a leap year: 2024-12-31 is day 1460 of its four years, 1460 / 365
  // is 4, and with 3 the remainder is 365, the 366th day.
  if (y1 == 4) y1 = 3;
  days -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  month = 1;
  while (days >= daysInMonth(year, month)) {
    days -= daysInMonth(year, month);
    ++month;
  }
  day = static_cast<int>(days) + 1;
}

int DateTime::year() const { int y, m, d; civil(y, m, d); return y; }
int DateTime::month() const { int y, m, d; civil(y, m, d); return m; }
int DateTime::day() const { int y, m, d; civil(y, m, d); return d; }

int DateTime::dayOfYear() const {
  int y, m, d;
  civil(y, m, d);
  return static_cast<int>(daysFromCivil(y, m, d) - daysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::addMonths(int months) const {
  int y, m, d;
  civil(y, m, d);
  // Counts months from zero so that division splits year and month. 2024-01-31 plus one month
  // gives 24289, which is year 2024 and month 2, and the day is cut to 29.
  int total = y * 12 + (m - 1) + months;
  int year = total / 12;
  int month = total % 12 + 1;
  // Must come before daysInMonth(), since a negative total can give a month below 1.
  if (year < 1 || year > 9999) throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  int day = std::min(d, daysInMonth(year, month));
  // Adds the time of day back, as dateTicks() yields midnight.
  return DateTime(dateTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::utcNow() {
  // The test clock's answer is marked Utc whatever kind it carries.
  if (testClock()) return specifyKind(testClock()(), DateTimeKind::Utc);
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The ratio is one tick, 100 ns.
  auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
  return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::now() { return utcNow().toLocalTime(); }

DateTime DateTime::fromUnixSeconds(std::int64_t seconds) {
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

TimeSpan DateTime::localOffsetAt(std::int64_t utcTicks) {
  if (testLocalOffset()) return *testLocalOffset();
  std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
  std::tm local{};
  // A time that the system cannot convert is treated as having no offset.
  if (!localtime_r(&seconds, &local)) return TimeSpan();
  return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::toLocalTime() const {
  if (m_kind == DateTimeKind::Local) return *this;
  std::int64_t ticks = m_ticks + localOffsetAt(m_ticks).ticks();
  // Clamps instead of letting the constructor throw: minValue() in a zone west of UTC stays at
  // tick 0.
  if (ticks < 0) ticks = 0;
  if (ticks > MaxTicks) ticks = MaxTicks;
  return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::toUniversalTime() const {
  if (m_kind == DateTimeKind::Utc) return *this;
  // The offset at the local time read as UTC is right except within an hour of a change.
  std::int64_t ticks = m_ticks - localOffsetAt(m_ticks).ticks();
  // Here it is a zone east of UTC that would push minValue() below zero.
  if (ticks < 0) ticks = 0;
  if (ticks > MaxTicks) ticks = MaxTicks;
  return DateTime(ticks, DateTimeKind::Utc);
}

void DateTime::setTestClock(std::function<DateTime()> utcNow) { testClock() = std::move(utcNow); }
void DateTime::setTestLocalOffset(std::optional<TimeSpan> localOffset) { testLocalOffset() = localOffset; }

std::string DateTime::toString(std::string_view format) const {
  int y, mo, d;
  civil(y, mo, d);
  std::string text;
  for (std::size_t i = 0; i < format.size();) {
    char c = format[i];
    // Counts how often the letter repeats; the length picks the form, so "M" gives 5 and "MM"
    // gives 05.
    int run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      // One or two letters print the year within its century, so 2005 is "5" or "05"; longer runs
      // print the whole year, padded to the run's length.
      case 'y': appendNumber(text, run <= 2 ? y % 100 : y, run == 1 ? 1 : run); break;
      case 'M': appendNumber(text, mo, run >= 2 ? 2 : 1); break;
      case 'd': appendNumber(text, d, run >= 2 ? 2 : 1); break;
      case 'H': appendNumber(text, hour(), run >= 2 ? 2 : 1); break;
      // Hours 0 and 12 both print as 12 on the 12-hour clock.
      case 'h': appendNumber(text, hour() % 12 == 0 ? 12 : hour() % 12, run >= 2 ? 2 : 1); break;
      case 'm': appendNumber(text, minute(), run >= 2 ? 2 : 1); break;
      case 's': appendNumber(text, second(), run >= 2 ? 2 : 1); break;
      case 'f': {
        std::string digits;
        // Writes all seven digits and then cuts, so the fraction is truncated, not rounded:
        // .1239999 with "fff" prints 123.
        appendNumber(digits, m_ticks % TimeSpan::TicksPerSecond, 7);
        text += digits.substr(0, std::min(run, 7));
        break;
      }
      case 't': text += std::string_view(hour() < 12 ? "AM" : "PM").substr(0, run == 1 ? 1 : 2); break;
      case '\\':
        // Copies the next character as it stands; a backslash at the very end prints nothing.
        if (i + 1 < format.size()) text += format[i + 1];
        i += 2;
        continue;
      case '\'':
      case '"': {
        std::size_t end = format.find(c, i + 1);
        // An unclosed quote runs to the end of the format.
        if (end == std::string_view::npos) end = format.size();
        text.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      default: text.append(run, c); break;
    }
    i += run;
  }
  return text;
}

std::string DateTime::toString() const {
  // Local times get no mark, so parse() reads them back as Unspecified.
  return toString("yyyy-MM-dd'T'HH:mm:ss.fffffff") + (m_kind == DateTimeKind::Utc ? "Z" : "");
}

std::optional<DateTime> DateTime::parse(std::string_view text, std::string* reason) {
  auto refuse = [reason](std::string why) -> std::optional<DateTime> {
    if (reason) *reason = std::move(why);
    return std::nullopt;
  };
  if (text.empty()) return refuse("the text is empty");
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::size_t at = 0;
  // Four digits and a '-' decide for the ISO form; after that there is no falling back to the
  // other one.
  bool iso = readNumber(text, at, 4, 4, y) && readChar(text, at, '-');
  if (iso) {
    if (!readNumber(text, at, 2, 2, mo) || !readChar(text, at, '-') || !readNumber(text, at, 2, 2, d)) {
      return refuse("it is not a date (yyyy-MM-dd or MM/dd/yyyy)");
    }
  } else {
    // The ISO attempt may have consumed four digits before it failed.
    at = 0;
    if (!readNumber(text, at, 1, 2, mo) || !readChar(text, at, '/') || !readNumber(text, at, 1, 2, d) ||
        !readChar(text, at, '/') || !readNumber(text, at, 4, 4, y)) {
      return refuse("it is not a date (yyyy-MM-dd or MM/dd/yyyy)");
    }
  }
  std::int64_t fraction = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (at < text.size()) {
    if (!readChar(text, at, ' ') && !(iso && readChar(text, at, 'T'))) {
      return refuse("\"" + std::string(text.substr(at)) + "\" follows the date");
    }
    if (!readNumber(text, at, 1, 2, h) || !readChar(text, at, ':') || !readNumber(text, at, 2, 2, mi)) {
      return refuse("the time is not HH:mm or HH:mm:ss");
    }
    if (readChar(text, at, ':')) {
      if (!readNumber(text, at, 2, 2, s)) return refuse("the time is not HH:mm or HH:mm:ss");
      if (readChar(text, at, '.')) {
        std::size_t count = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++count) {
          // Digits past the seventh are counted and skipped, because a tick is the smallest step.
          if (count < 7) fraction = fraction * 10 + (text[at] - '0');
        }
        if (count == 0) return refuse("the fraction of a second has no digits");
        // Scales a short fraction to ticks: ".5" becomes 5000000, half a second.
        for (; count < 7; ++count) fraction *= 10;
      }
    }
    // Reached only after a time, so a bare date followed by "Z" is refused above.
    if (readChar(text, at, 'Z')) kind = DateTimeKind::Utc;
    if (at != text.size()) return refuse("\"" + std::string(text.substr(at)) + "\" follows the time");
  }
  // The ranges are checked here, month before day, so that neither daysInMonth() nor the
  // constructor throws. Lower bounds for the time are not needed, as readNumber() takes no sign.
  if (y < 1) return refuse("there is no year 0");
  if (mo < 1 || mo > 12) return refuse("there is no month " + std::to_string(mo));
  if (d < 1 || d > daysInMonth(y, mo)) {
    return refuse(std::to_string(y) + "-" + twoDigits(mo) + " has no day " + std::to_string(d));
  }
  if (h > 23 || mi > 59 || s > 59) {
    return refuse("there is no time " + twoDigits(h) + ":" + twoDigits(mi) + ":" + twoDigits(s));
  }
  // The fraction stays below one second, so even the last second of year 9999 does not pass
  // MaxTicks.
  return DateTime(DateTime(y, mo, d, h, mi, s).ticks() + fraction, kind);
}

}  // namespace engine
