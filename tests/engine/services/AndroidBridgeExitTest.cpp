/*
 * Checks that calling exit on the bridged Java system class only records a quit request, so the
 * test goes on running, while a method the bridge does not know throws and requests nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"

namespace {

TEST(AndroidBridgeExitTest, SystemExitQuitsTheAppAndOtherCallsThrow) {
  engine::RuntimeScope scope;
  std::optional<engine::AndroidBridge::JavaClass> system = engine::AndroidBridge::findClass("java.lang.System");
  ASSERT_TRUE(system);
  EXPECT_THROW(system->callStatic("gc", 0), std::runtime_error);
  EXPECT_FALSE(engine::Application::isQuitRequested());
  system->callStatic("exit", 0);
  EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
