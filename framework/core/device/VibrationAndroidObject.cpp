/*
 * Reaches Android's vibrator service through the engine's Java bridge and keeps the object for
 * later calls. Each public function asks for it first and does nothing when the lookup failed.
 */
#include "framework/core/device/VibrationAndroidObject.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/services/AndroidBridge.h"

namespace Tamlib {

namespace {

// The static is set on the first call, and a failed lookup is kept too: it is not tried again
// while the process runs.
const std::optional<engine::AndroidBridge::JavaObject>& vibrator() {
  static const std::optional<engine::AndroidBridge::JavaObject> m_vibrator =
      []() -> std::optional<engine::AndroidBridge::JavaObject> {
    std::optional<engine::AndroidBridge::JavaClass> player =
        engine::AndroidBridge::findClass(engine::AndroidBridge::playerClassName);
    if (!player) return std::nullopt;
    std::optional<engine::AndroidBridge::JavaObject> activity = player->getStaticObject("currentActivity");
    if (!activity) return std::nullopt;
    return activity->callObject("getSystemService", {std::string("vibrator")});
  }();
  return m_vibrator;
}

}  // namespace

void VibrationAndroidObject::vibrate(std::int64_t milliseconds) {
  if (vibrator()) vibrator()->call("vibrate", {milliseconds});
}

void VibrationAndroidObject::vibrate(std::span<const std::int64_t> pattern, int repeat) {
  if (vibrator()) {
    // Java's overload takes a long array and an int, hence the 64-bit vector and the explicit
    // 32-bit index.
    vibrator()->call("vibrate", {std::vector<std::int64_t>(pattern.begin(), pattern.end()), std::int32_t{repeat}});
  }
}

void VibrationAndroidObject::cancel() {
  if (vibrator()) vibrator()->call("cancel");
}

}  // namespace Tamlib
