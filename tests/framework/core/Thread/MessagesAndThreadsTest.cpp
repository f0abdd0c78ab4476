/*
 * Covers the message managers, the time manager and the worker thread wrapper. Messages override
 * action() to record or to throw; the main-thread manager handles them as Runtime::step advances
 * frames, while ThreadMsgManager is driven by direct update() calls. The worker tests start real
 * threads, so they keep stepping frames until the finish callback arrives and only then look at
 * the results.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/core/Thread/MainThreadMsgManager.h"
#include "framework/core/Thread/Sample/ThreadWorkerSample.h"
#include "framework/core/Thread/ThreadWorkerBehaviour.h"
#include "framework/core/Thread/ThreadMsgManager.h"
#include "framework/core/singletons/TimeManager.h"

namespace {

using Tamlib::eMsgUpdateType;
using Tamlib::Msg;

// Logs each run as name@frame, with an "e" added in the end-of-frame phase: "end" run at the end
// of frame 2 gives "end@2e".
struct RecordingMsg : Msg {
  RecordingMsg(std::vector<std::string>* log_, std::string name_, float delay_, eMsgUpdateType type = eMsgUpdateType::None)
      : Msg(0, delay_), log(log_), name(std::move(name_)) {
    // The base constructor is given only 0 and the delay, so the update type is set here, before a
    // manager sees the message.
    updateType = type;
  }
  void action() override {
    log->push_back(name + "@" + std::to_string(engine::Time::frameCount()) +
                   (engine::Runtime::phase() == engine::FramePhase::EndOfFrame ? "e" : ""));
  }
  // Not owned; it points at a vector in the test.
  std::vector<std::string>* log;
  std::string name;
};

struct Messages : Tamlib::MainThreadMsgManager<Messages> {
  using MainThreadMsgManager::msgCount;
};

class MainThreadMsgManagerTest : public ::testing::Test {
 protected:
  engine::RuntimeScope scope;
  std::vector<std::string> ran;
};

TEST_F(MainThreadMsgManagerTest, ImmediateEndOfFrameAndOnePerFrame) {
  Messages* manager = Messages::instance();
  manager->initialize(5);
  engine::Runtime::step(0.1f);  // frame 1
  manager->addMsg(std::make_shared<RecordingMsg>(&ran, "now", 0.0f));
  EXPECT_EQ(ran, std::vector<std::string>{"now@1"}) << "no delay, no frame point: inside addMsg";
  manager->addMsg(std::make_shared<RecordingMsg>(&ran, "end", 0.0f, eMsgUpdateType::EndOfFrame));
  // The small delay is what makes these three wait in the queue; with 0 and no update type they
  // would run inside addMsg, as "now" did.
  for (int i = 0; i < 3; ++i) manager->addMsg(std::make_shared<RecordingMsg>(&ran, "m" + std::to_string(i), 0.01f));
  engine::Runtime::step(0.1f);  // frame 2 takes "end"
  EXPECT_EQ(ran.back(), "end@2e");
  EXPECT_EQ(manager->msgCount(), 3);
  engine::Runtime::step(0.1f);
  EXPECT_EQ(manager->msgCount(), 2) << "one message leaves per frame";
  // More frames than the two remaining messages need. The total of 5 is "now", "end" and m0 to m2.
  for (int i = 0; i < 4; ++i) engine::Runtime::step(0.1f);
  EXPECT_EQ(manager->msgCount(), 0);
  EXPECT_EQ(ran.size(), 5u);
  manager->Dispose();
  // Its 0.1 s delay is well past after two steps of 0.2 s, so an unchanged count cannot be put
  // down to waiting.
  manager->addMsg(std::make_shared<RecordingMsg>(&ran, "late", 0.1f));
  engine::Runtime::step(0.2f);
  engine::Runtime::step(0.2f);
  EXPECT_EQ(ran.size(), 5u) << "nothing is processed after Dispose";
}

TEST_F(MainThreadMsgManagerTest, DelaysRunSideBySideOnTheirOwnClock) {
  Messages* manager = Messages::instance();
  manager->initialize(1);
  engine::Runtime::step(0.1f);
  auto slow = std::make_shared<RecordingMsg>(&ran, "slow", 0.5f);
  auto fast = std::make_shared<RecordingMsg>(&ran, "fast", 0.15f);
  // Only this message is switched to scaled time; slow keeps the default.
  fast->isScaledTime = true;
  manager->addMsg(slow);
  manager->addMsg(fast);
  // Eight steps give 0.8 s, enough for both delays even end to end (0.65 s). So the order, not the
  // count, shows that slow does not hold up fast.
  for (int i = 0; i < 8; ++i) engine::Runtime::step(0.1f);
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0].substr(0, 4), "fast") << "a later message with a shorter delay runs first";
}

struct Drained : Tamlib::ThreadMsgManager<Drained> {};

// Throws on its first run and succeeds from the second on. The counter belongs to the test, which
// can then tell a retry from a dropped message.
struct ThrowingMsg : Msg {
  explicit ThrowingMsg(int* attempts_) : Msg(0, 0), attempts(attempts_) {}
  void action() override {
    if (++*attempts == 1) throw std::runtime_error("first attempt fails");
  }
  int* attempts;
};

TEST(ThreadMsgManagerTest, DrainsUpToTheCountAndKeepsAThrowingMessageFirst) {
  std::vector<std::string> ran;
  Drained manager;
  // An update before initialize, with nothing queued, has to be harmless.
  manager.update();
  manager.initialize(2);
  int attempts = 0;
  manager.addMsg(std::make_shared<RecordingMsg>(&ran, "a", 0));
  manager.addMsg(std::make_shared<ThrowingMsg>(&attempts));
  manager.addMsg(std::make_shared<RecordingMsg>(&ran, "b", 0));
  engine::LogCapture log;
  // The count of 2 is used up by "a" and the failing message. The latter stays at the front, so it
  // and "b" remain.
  manager.update();
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(manager.msgCount(), 2);
  EXPECT_NE(log.text().find("first attempt fails"), std::string::npos);
  // Again two runs: the second attempt succeeds, then "b" follows and the queue is empty.
  manager.update();
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(ran.size(), 2u);
  EXPECT_EQ(manager.msgCount(), 0);
  manager.initialize(0);
  manager.addMsg(std::make_shared<RecordingMsg>(&ran, "c", 0));
  manager.update();
  EXPECT_EQ(manager.msgCount(), 1) << "a count of 0 runs nothing";
}

struct Clock : Tamlib::TimeManager<Clock> {};

TEST(TimeManagerTest, PauseSavesTheScaleAndIgnoresWritesUntilResume) {
  engine::RuntimeScope scope;
  Clock clock;
  clock.resume();
  EXPECT_FALSE(clock.isPause()) << "resume without pause does nothing";
  clock.setTimeScale(2.0f);
  clock.pause();
  EXPECT_EQ(clock.timeScale(), 0.0f);
  clock.setTimeScale(3.0f);
  EXPECT_EQ(clock.timeScale(), 0.0f) << "writes while paused are ignored";
  clock.pause();
  clock.resume();
  EXPECT_EQ(clock.timeScale(), 2.0f) << "a second pause did not overwrite the saved scale";
  // Keeps 2.0, so the 0.5 written next is undone by unkeepTimeScale.
  clock.keepTimeScale();
  clock.setTimeScale(0.5f);
  clock.unkeepTimeScale();
  EXPECT_EQ(clock.timeScale(), 2.0f);
  clock.pause();
  // Reset during a pause ends the pause and sets the scale to 1, not to the 2.0 that was saved.
  clock.reset();
  EXPECT_FALSE(clock.isPause());
  EXPECT_EQ(clock.timeScale(), 1.0f);
  // A 3 s frame must be reported as 0.2 s by the clamped delta.
  engine::Runtime::step(3.0f);
  EXPECT_EQ(clock.clampedUnscaledDeltaTime(), 0.2f);
}

// An exception leaving a std::thread function would terminate the process, so the base must catch
// this one and keep its text for error().
struct FailingWorker : Tamlib::Thread::ThreadWorker {
  void Begin() override {}
  void DoWork() override { throw std::runtime_error("disk gone"); }
};

// Gives up after 2000 rounds without reporting it, so callers must check the result themselves.
// The 1 ms sleep gives the worker real time to run, as engine time alone would not.
void stepUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 2000 && !done(); ++i) {
    engine::Runtime::step(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(ThreadWorkerTest, TheSampleRunsOnceAndIsReportedOnTheMainThread) {
  engine::RuntimeScope scope;
  auto sample = std::make_shared<Tamlib::Thread::Sample::ThreadWorkerSample>();
  // Atomic, so the count holds whichever thread calls OnStopped.
  std::atomic<int> stoppedCalls{0};
  sample->OnStopped = [&] { ++stoppedCalls; };
  // Plain and unlocked: this relies on the finish callback coming from Runtime::step on the test's
  // own thread.
  std::shared_ptr<Tamlib::Thread::ThreadWorker> finished;
  auto* behaviour = Tamlib::Thread::ThreadWorkerBehaviour::StartWorker(
      sample, [&](std::shared_ptr<Tamlib::Thread::ThreadWorker> worker) { finished = std::move(worker); });
  EXPECT_EQ(behaviour->gameObject()->name(), "ThreadWorker");
  stepUntil([&] { return finished != nullptr; });
  ASSERT_EQ(finished, sample);
  EXPECT_EQ(sample->texts().size(), 1000u);
  EXPECT_TRUE(sample->texts().count("999"));
  EXPECT_EQ(stoppedCalls, 1);
  engine::Runtime::step(0.01f);
  EXPECT_EQ(engine::GameObject::find("ThreadWorker"), nullptr) << "the watcher destroys its object";
}

TEST(ThreadWorkerTest, AnErrorInTheWorkerStopsItAndIsLoggedOnTheMainThread) {
  engine::RuntimeScope scope;
  engine::LogCapture log;
  auto worker = std::make_shared<FailingWorker>();
  bool reported = false;
  Tamlib::Thread::ThreadWorkerBehaviour::StartWorker(worker, [&](auto) { reported = true; });
  // Waits for both signs, since the callback and the log line need not come in the same frame.
  stepUntil([&] { return reported && log.text().find("disk gone") != std::string::npos; });
  EXPECT_TRUE(reported);
  EXPECT_TRUE(worker->Stopped());
  EXPECT_EQ(worker->error(), "disk gone");
  EXPECT_NE(log.text().find("disk gone"), std::string::npos);
}

}  // namespace
