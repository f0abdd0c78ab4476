/*
 * Builds spans from fractional units and writes them as text. The factories in the header pass
 * through interval, which rounds and range-checks before scaling to ticks. Both toString forms
 * split the tick magnitude by division and remainder; the fixed form writes a sign, the custom one
 * does not.
 */
#include "engine/base/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace engine {

TimeSpan TimeSpan::interval(double value, double millisecondsPerUnit) {
  double milliseconds = value * millisecondsPerUnit;
  // Adding half away from zero before the truncating cast rounds to nearest: 1000.6 becomes
  // 1001.1, then 1001.
  milliseconds += milliseconds >= 0.0 ? 0.5 : -0.5;
  // The limit is in milliseconds, so the multiplication by ticks below cannot overflow.
  constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
  // NaN compares false with both limits and needs its own test.
  if (std::isnan(milliseconds) || milliseconds > limit || milliseconds < -limit) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  }
  return TimeSpan(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

std::string TimeSpan::toString() const {
  std::int64_t ticks = m_ticks;
  std::string text;
  if (ticks < 0) text += '-';
  // The magnitude of the smallest tick count does not fit; no real span comes near it.
  std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  std::uint64_t days = magnitude / TicksPerDay;
  // Less than a day remains, so the hours below need no modulo.
  std::uint64_t rest = magnitude % TicksPerDay;
  char buffer[64];
  if (days > 0) {
    std::snprintf(buffer, sizeof buffer, "%llu.", static_cast<unsigned long long>(days));
    text += buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu",
                static_cast<unsigned long long>(rest / TicksPerHour),
                static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                static_cast<unsigned long long>(rest / TicksPerSecond % 60));
  text += buffer;
  // Half a second is 5,000,000 ticks and prints as ".5000000"; whole seconds print no fraction.
  if (std::uint64_t fraction = rest % TicksPerSecond; fraction != 0) {
    std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
    text += buffer;
  }
  return text;
}

namespace {
// The width is a minimum: 5 at width 2 gives "05", while 123 at width 2 stays whole.
void appendPadded(std::string& text, std::int64_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) text.append(width - digits.size(), '0');
  text += digits;
}
}  // namespace

std::string TimeSpan::toString(std::string_view format) const {
  std::int64_t magnitude = m_ticks < 0 ? -m_ticks : m_ticks;
  std::string text;
  auto bad = [] { throw std::invalid_argument("Input string was not in a correct format."); };
  for (std::size_t i = 0; i < format.size();) {
    char c = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'd':
        if (run > 8) bad();
        appendPadded(text, magnitude / TicksPerDay, run);
        break;
      case 'h':
        if (run > 2) bad();
        appendPadded(text, magnitude / TicksPerHour % 24, run);
        break;
      case 'm':
        if (run > 2) bad();
        appendPadded(text, magnitude / TicksPerMinute % 60, run);
        break;
      case 's':
        if (run > 2) bad();
        appendPadded(text, magnitude / TicksPerSecond % 60, run);
        break;
      case 'f':
      case 'F': {
        if (run > 7) bad();
        std::string digits;
        appendPadded(digits, magnitude % TicksPerSecond, 7);
        // Cutting the seven digits truncates instead of rounding: 1,239,000 ticks with "fff" gives
        // "123".
        digits.resize(run);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        text += digits;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) bad();
        text += format[i + 1];
        // Steps past the escaped character whatever it is; continue skips the run-based advance.
        i += 2;
        continue;
      case '\'':
      case '"': {
        std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) bad();
        text.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      // Separators must be escaped or quoted, so a bare ':' is rejected.
      default:
        bad();
    }
    i += run;
  }
  return text;
}

}  // namespace engine
