#pragma once

#include <cstdint>
#include <span>

namespace Tamlib {

// The Android system vibrator, fetched once (the first time the class is used) as the
// current activity's "vibrator" service through the engine's Android bridge. Without the
// service every call does nothing.
class VibrationAndroidObject {
 public:
  static void vibrate(std::int64_t milliseconds);
  static void vibrate(std::span<const std::int64_t> pattern, int repeat);
  static void cancel();
};

}  // namespace Tamlib
