#pragma once

#include "engine/services/Handheld.h"
#include "framework/core/device/Vibration.h"

namespace Tamlib {

// iPhone: both forms trigger the handheld's one fixed vibration (the length and pattern are
// not used); cancel does nothing.
class VibrationIos : public Vibration {
 public:
  void vibrate(std::int64_t milliseconds) override {
    (void)milliseconds;
    engine::Handheld::vibrate();
  }
  void vibrate(std::span<const std::int64_t> pattern, int repeat) override {
    (void)pattern, (void)repeat;
    engine::Handheld::vibrate();
  }
};

}  // namespace Tamlib
