#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "framework/core/device/Vibration.h"
#include "framework/core/device/VibrationAndroid.h"
#include "framework/core/device/VibrationIos.h"
#include "framework/core/singletons/NonMonoSingleton.h"

namespace Tamlib {

// Vibration by intensity or length, through the back end of the platform. T derives from
// VibrationManager<T> and says in isEnable whether vibrating is allowed now (a setting).
// initialize chooses the back end once; before it, vibrating does nothing (logged).
template <class T>
class VibrationManager : public NonMonoSingleton<T> {
 public:
  enum class eIntensity { High = 0, Mid = 1, Low = 2 };

  virtual void Dispose() { Dispose(true); }
  virtual bool isEnable() = 0;

  virtual void initialize(engine::RuntimePlatform platform) {
    switch (platform) {
      case engine::RuntimePlatform::IPhonePlayer: createIos(); break;
      case engine::RuntimePlatform::Android: createAndroid(); break;
      default: createDefault(); break;
    }
  }
  virtual void createAndroid() { m_vibration = std::make_unique<VibrationAndroid>(); }
  virtual void createIos() { m_vibration = std::make_unique<VibrationIos>(); }

  virtual void vibrate(eIntensity intensity) { vibrate(getIntensityDuration(intensity)); }
  virtual void vibrate(std::int64_t duration) {
    if (!isEnable()) return;
    if (!m_vibration) {
      engine::Log::error("VibrationManager: vibrate before initialize");
      return;
    }
    m_vibration->vibrate(duration);
  }

  // High 150 ms, Mid 80 ms, Low 20 ms; any other value 0.
  virtual std::int64_t getIntensityDuration(eIntensity intensity) const {
    switch (intensity) {
      case eIntensity::High: return 150;
      case eIntensity::Mid: return 80;
      case eIntensity::Low: return 20;
    }
    return 0;
  }

  virtual void Dispose(bool disposing) { (void)disposing; }

 protected:
  std::unique_ptr<Vibration> m_vibration;

 private:
  void createDefault() { m_vibration = std::make_unique<Vibration>(); }
};

}  // namespace Tamlib
