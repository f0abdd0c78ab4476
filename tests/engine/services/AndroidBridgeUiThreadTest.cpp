/*
 * Checks the bridge's UI thread: actions posted through the activity run there one after another,
 * in the order they were posted. Waiting for that thread makes their results ready to read, and a
 * runtime reset empties its queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/DeviceLocale.h"
#include "engine/services/Thread.h"

namespace {

using engine::AndroidBridge;

AndroidBridge::JavaObject activity() {
  return *AndroidBridge::findClass(AndroidBridge::playerClassName)->getStaticObject("currentActivity");
}

TEST(AndroidBridgeUiThreadTest, RunsTheActivitysActionsInOrderOnItsOwnThread) {
  engine::RuntimeScope runtime;
  std::vector<int> order;
  std::atomic<bool> onUiThread{true};
  for (int i = 0; i < 3; ++i) {
    activity().runOnUiThread([&order, &onUiThread, i] {
      onUiThread = onUiThread && AndroidBridge::isUiThread();
      order.push_back(i);
    });
  }
  AndroidBridge::waitForUiThread();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(onUiThread);
  EXPECT_FALSE(AndroidBridge::isUiThread());

  engine::DeviceLocale::set(engine::SystemLanguage::English, engine::Locale{"en", "GB"});
  // Fetches a Java object that is not an activity, to show that it refuses to run actions.
  std::optional<AndroidBridge::JavaObject> locale =
      AndroidBridge::findClass("java.util.Locale")->callStaticObject("getDefault");
  engine::DeviceLocale::resetToHost();
  ASSERT_TRUE(locale);
  EXPECT_THROW(locale->runOnUiThread([] {}), std::runtime_error);
}

TEST(AndroidBridgeUiThreadTest, AResetWaitsForTheRunningActionAndDropsTheQueuedOnes) {
  engine::RuntimeScope runtime;
  std::atomic<int> ran{0};
  std::atomic<bool> started{false};
  std::atomic<bool> release{false};
  // Holds the UI thread inside this action until released, so the second one is certain to be
  // still queued when the reset comes.
  activity().runOnUiThread([&] {
    started = true;
    while (!release) std::this_thread::yield();
    ++ran;
  });
  activity().runOnUiThread([&] { ++ran; });
  while (!started) std::this_thread::yield();
  // The release has to come from another thread, since this one is blocked in the reset until the
  // running action ends.
  engine::Thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
  });
  engine::Runtime::reset();
  EXPECT_EQ(ran, 1);
  // Had the second action survived the reset, it would have run by the end of this wait and raised
  // the count to 2.
  AndroidBridge::waitForUiThread();
  EXPECT_EQ(ran, 1);
}

}  // namespace
