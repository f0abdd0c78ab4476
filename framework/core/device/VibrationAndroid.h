/*
 * Adapts the Vibration interface to the static vibrator functions, passing arguments on unchanged;
 * instances hold no state, so they all drive the same system vibrator.
 */
#pragma once

#include "framework/core/device/Vibration.h"
#include "framework/core/device/VibrationAndroidObject.h"

namespace Tamlib {

// Android: every call goes to the system vibrator.
class VibrationAndroid : public Vibration {
 public:
  void vibrate(std::int64_t milliseconds) override { VibrationAndroidObject::vibrate(milliseconds); }
  void vibrate(std::span<const std::int64_t> pattern, int repeat) override {
    VibrationAndroidObject::vibrate(pattern, repeat);
  }
  void cancel() override { VibrationAndroidObject::cancel(); }
};

}  // namespace Tamlib
