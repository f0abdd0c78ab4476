#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

// Texts of time spans for timers, and the seconds between two dates. The float overloads
// first round the seconds to the nearest millisecond (halves away from zero), so 59.9996
// seconds read as one whole minute. A negative span (a timer that overran) reads as zero.
class TimeHelper {
 public:
  // Whole total hours, minutes and seconds: "26:03:04".
  static std::string timeSpan_HHMMSS(engine::TimeSpan span);
  // "0:00:00" below 1 second (and for NaN or infinity).
  static std::string timeSpan_HHMMSS(float seconds);
  // Whole total hours and minutes: "26:03".
  static std::string timeSpan_HHMM(engine::TimeSpan span);
  // "0:00" below 1 second (and for NaN or infinity).
  static std::string timeSpan_HHMM(float seconds);
  // Whole total minutes and seconds: "100:00".
  static std::string timeSpan_MMSS(engine::TimeSpan span);
  // "0:00" below 1 second, for NaN and for infinity.
  static std::string timeSpan_MMSS(float seconds);
  // Total minutes padded to two digits and seconds: "01:05"; "00:00" below 1 second, for
  // NaN and for infinity.
  static std::string timeSpan_MMSS_00(float seconds);
  // "1 D 5 H" from one whole day on, else "7 H".
  static std::string timeSpan_DDHH(engine::TimeSpan span);
  // The whole seconds the float texts above show: 0 below 1 second, for NaN and for
  // infinity. Two times with the same whole seconds give the same texts, so a label redrawn
  // every frame need only be written when this changes.
  static std::int64_t wholeSeconds(float seconds);

  // Seconds from now to target; negative once the target has passed.
  static float getRemainSecond(engine::DateTime now, engine::DateTime target);
  // The same for date texts; 0 when either is empty or not a date.
  static float getRemainSecond(std::string_view now, std::string_view target);
  static bool isPassedTime(engine::DateTime now, engine::DateTime target);
  static bool isPassedTime(std::string_view now, std::string_view target);
};
