#pragma once

#include <cstdint>
#include <span>

namespace Tamlib {

// A vibration back end. This base does nothing: it is the silent back end of platforms
// without a vibrator.
class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void vibrate(std::int64_t milliseconds) { (void)milliseconds; }
  // Alternating off and on durations in milliseconds; `repeat` is the index to repeat from,
  // -1 for none.
  virtual void vibrate(std::span<const std::int64_t> pattern, int repeat) { (void)pattern, (void)repeat; }
  virtual void cancel() {}
};

}  // namespace Tamlib
