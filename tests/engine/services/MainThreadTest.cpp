/*
 * Checks the queue that carries work from other threads to the main one. Actions are only stored
 * when posted, and the next runtime step runs them in posting order on the stepping thread.
 */
#include "engine/services/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Thread.h"

namespace {

TEST(MainThreadTest, WorkPostedByOtherThreadsRunsInTheNextFrameInOrder) {
  engine::RuntimeScope scope;
  // Called on the test's own thread before the worker starts, so the two can be told apart.
  engine::MainThread::install();
  std::vector<int> ran;
  std::atomic<bool> ranOnMain{true};
  {
    engine::Thread worker([&] {
      EXPECT_FALSE(engine::MainThread::isMainThread());
      for (int i = 0; i < 3; ++i)
        engine::MainThread::post([&, i] {
          ranOnMain = ranOnMain && engine::MainThread::isMainThread();
          ran.push_back(i);
        });
    });
  }  // the destructor waits for the worker
  EXPECT_TRUE(ran.empty());
  engine::Runtime::step(0.1f);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(ranOnMain);
}

TEST(MainThreadTest, AThrowingActionIsLoggedAndTheRestRun) {
  engine::RuntimeScope scope;
  engine::LogCapture log;
  int ran = 0;
  // The throwing action goes first, so the second one runs only if the queue carries on past it.
  engine::MainThread::post([] { throw std::runtime_error("broken action"); });
  engine::MainThread::post([&] { ++ran; });
  engine::Runtime::step(0.1f);
  EXPECT_EQ(ran, 1);
  EXPECT_NE(log.text().find("broken action"), std::string::npos);
  // The failed action has left the queue too and is not tried again.
  EXPECT_EQ(engine::MainThread::pendingCount(), 0u);
}

}  // namespace
