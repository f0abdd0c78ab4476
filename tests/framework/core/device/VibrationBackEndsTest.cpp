/*
 * Calls the Android, iPhone and silent vibration back ends directly and checks which device
 * service each one reaches. Android calls are recorded by the bridge with their arguments, while
 * iPhone vibrations are just counted.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/services/AndroidBridge.h"
#include "engine/services/Handheld.h"
#include "framework/core/device/VibrationAndroid.h"
#include "framework/core/device/VibrationIos.h"

namespace {

using Call = engine::AndroidBridge::Call;

class VibrationBackEndsTest : public ::testing::Test {
 protected:
  VibrationBackEndsTest() { reset(); }
  ~VibrationBackEndsTest() override { reset(); }
  // The call list and the counter are shared by the whole process, so they are cleared before and
  // after each test.
  static void reset() {
    engine::AndroidBridge::clearCalls();
    engine::Handheld::resetVibrationCount();
  }
};

TEST_F(VibrationBackEndsTest, AndroidCallsReachTheSystemVibrator) {
  Tamlib::VibrationAndroid android;
  const std::array<std::int64_t, 4> pattern = {0, 100, 50, 200};
  android.vibrate(std::int64_t{80});
  android.vibrate(pattern, -1);
  android.cancel();
  // Compares order and argument types as well as values: durations are 64-bit, the repeat index is
  // 32-bit. On Android, -1 plays the pattern once.
  EXPECT_EQ(engine::AndroidBridge::calls(),
            (std::vector<Call>{{"vibrator", "vibrate", {std::int64_t{80}}},
                               {"vibrator", "vibrate", {std::vector<std::int64_t>{0, 100, 50, 200}, std::int32_t{-1}}},
                               {"vibrator", "cancel", {}}}));
  EXPECT_EQ(engine::Handheld::vibrationCount(), 0);
}

TEST_F(VibrationBackEndsTest, IPhoneAndTheSilentBackEndUseNoVibrator) {
  Tamlib::VibrationIos iphone;
  Tamlib::Vibration silent;
  const std::array<std::int64_t, 2> pattern = {10, 20};
  // The cast gives both list elements the same type; without it the list's type could not be
  // deduced.
  for (Tamlib::Vibration* backEnd : {static_cast<Tamlib::Vibration*>(&iphone), &silent}) {
    backEnd->vibrate(std::int64_t{150});
    backEnd->vibrate(pattern, 0);
    backEnd->cancel();
  }
  EXPECT_EQ(engine::Handheld::vibrationCount(), 2) << "both forms are the one fixed vibration";
  EXPECT_TRUE(engine::AndroidBridge::calls().empty());
}

}  // namespace
