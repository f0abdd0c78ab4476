/*
 * Walks the bridge from the player class to the activity and on to the vibrator, then compares the
 * recorded calls. The record and the availability switch are shared by the whole process, so the
 * test clears the one before and after and sets the other back.
 */
#include "engine/services/AndroidBridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AndroidBridge;

TEST(AndroidBridgeTest, TheActivityHandsOutTheVibratorWhoseCallsAreRecorded) {
  AndroidBridge::clearCalls();
  std::optional<AndroidBridge::JavaClass> player = AndroidBridge::findClass(AndroidBridge::playerClassName);
  ASSERT_TRUE(player);
  std::optional<AndroidBridge::JavaObject> activity = player->getStaticObject("currentActivity");
  ASSERT_TRUE(activity);
  EXPECT_FALSE(activity->callObject("getSystemService", {std::string("camera")})) << "an unknown service is null";
  std::optional<AndroidBridge::JavaObject> vibrator = activity->callObject("getSystemService", {std::string("vibrator")});
  ASSERT_TRUE(vibrator);

  vibrator->call("vibrate", {std::int64_t{150}});
  vibrator->call("cancel");
  // Arguments are matched by exact type, as in a Java signature: the 64-bit value is accepted, the
  // same 150 in 32 bits is not.
  EXPECT_THROW(vibrator->call("vibrate", {std::int32_t{150}}), std::runtime_error) << "no vibrate(int)";
  EXPECT_THROW(vibrator->call("buzz"), std::runtime_error);
  EXPECT_THROW(player->getStaticObject("currentContext"), std::runtime_error);
  // The refused calls leave no entry, and neither do the lookups that led to the vibrator.
  EXPECT_EQ(AndroidBridge::calls(), (std::vector<AndroidBridge::Call>{{"vibrator", "vibrate", {std::int64_t{150}}},
                                                                       {"vibrator", "cancel", {}}}));

  AndroidBridge::setAvailable(false);
  EXPECT_FALSE(AndroidBridge::findClass(AndroidBridge::playerClassName));
  AndroidBridge::setAvailable(true);
  AndroidBridge::clearCalls();
}

}  // namespace
