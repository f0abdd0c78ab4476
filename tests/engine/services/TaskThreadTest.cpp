#include "engine/services/TaskThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A clear while the thread waits for a later task's time leaves it waiting on nothing that
// is gone: the time comes, no task runs, and later tasks still do.
TEST(TaskThreadTest, AClearWhileWaitingForALaterTaskDropsItSafely) {
  std::atomic<int> ran{0};
  engine::TaskThread thread;
  thread.schedule(0.05, [&] { ++ran; });
  std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the thread waits for it
  thread.clear();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(ran, 0);
  thread.schedule(0.0, [&] { ++ran; });
  thread.flush();
  EXPECT_EQ(ran, 1);
}

}  // namespace
