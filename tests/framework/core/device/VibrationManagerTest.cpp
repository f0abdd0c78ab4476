/*
 * Checks how the vibration manager picks a back end by platform, turns an intensity into
 * milliseconds, and refuses to vibrate when it is disabled or not initialized. A small subclass
 * exposes the chosen back end and a switch for permission.
 */
#include "framework/core/device/VibrationManager.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/services/Handheld.h"

namespace {

// Shows the back end it chose; vibrating is allowed while `enabled`.
class TestVibrationManager : public Tamlib::VibrationManager<TestVibrationManager> {
 public:
  bool enabled = true;
  // Asked when a vibration is requested, so flipping the field affects a manager that is already
  // initialized.
  bool isEnable() override { return enabled; }
  Tamlib::Vibration* backEnd() const { return m_vibration.get(); }
};
using eIntensity = TestVibrationManager::eIntensity;

TEST(VibrationManager, IntensityDurations) {
  struct Case {
    const char* name;
    // A plain int, so that values outside the enumeration can be cast to it; 3 and -1 must give 0
    // milliseconds.
    int intensity;
    std::int64_t milliseconds;
  };
  const Case cases[] = {{"High", 0, 150}, {"Mid", 1, 80}, {"Low", 2, 20}, {"PastLow", 3, 0}, {"Negative", -1, 0}};
  TestVibrationManager manager;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(manager.getIntensityDuration(static_cast<eIntensity>(c.intensity)), c.milliseconds);
  }
}

TEST(VibrationManager, EachPlatformGetsItsBackEnd) {
  TestVibrationManager android;
  android.initialize(engine::RuntimePlatform::Android);
  EXPECT_TRUE(dynamic_cast<Tamlib::VibrationAndroid*>(android.backEnd()));
  TestVibrationManager desktop;
  desktop.initialize(engine::RuntimePlatform::LinuxPlayer);
  // A desktop still gets a back end, just neither of the two device ones, so callers need no null
  // check after initialize.
  ASSERT_TRUE(desktop.backEnd());
  EXPECT_FALSE(dynamic_cast<Tamlib::VibrationAndroid*>(desktop.backEnd()));
  EXPECT_FALSE(dynamic_cast<Tamlib::VibrationIos*>(desktop.backEnd()));

  engine::Handheld::resetVibrationCount();
  TestVibrationManager iphone;
  iphone.initialize(engine::RuntimePlatform::IPhonePlayer);
  iphone.vibrate(eIntensity::Mid);
  iphone.enabled = false;
  iphone.vibrate(eIntensity::High);  // not allowed now: nothing
  // Mid counted one; High came after the switch was turned off and added nothing.
  EXPECT_EQ(engine::Handheld::vibrationCount(), 1);
  engine::Handheld::resetVibrationCount();
}

TEST(VibrationManager, VibratingBeforeInitializeDoesNothing) {
  TestVibrationManager manager;
  engine::LogCapture log;
  // Vibrating is enabled here, so the error comes from the missing back end and not from the
  // permission switch.
  manager.vibrate(std::int64_t{40});
  EXPECT_TRUE(log.contains(engine::LogType::Error, "before initialize")) << log.text();
}

}  // namespace
