/*
 * Runs named events on a host component, directly or through its queue, and checks when their end
 * callbacks come. An event is registered under a key once and then started with an argument object
 * that carries the callback and the duration. Time moves in steps of one frame, so a test can say
 * exactly in which frame an event ends. The last test covers a fade of a canvas group in the same
 * way.
 */
#include "framework/ui/UIWindowEvent.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/ui/Sample/UISampleEvents.h"

namespace Tamlib::UIEvent {
namespace {

using Sample::UIAlphaEvent;
using Sample::UIAlphaEventArgs;
using Sample::UIDelayEvent;
using Sample::UIDelayEventArgs;

class Host : public UIWindowEvent {};

// A power of two, so multiples of it are exact floats and a delay of n frames ends in the nth step
// without rounding error.
constexpr float Frame = 1.0f / 32.0f;

class UIWindowEventTest : public ::testing::Test {
 protected:
  UIWindowEventTest() {
    host = engine::GameObject::create("Host")->addComponent<Host>();
    // Two separate event objects, so both keys can run at the same time. "Missing" is left
    // unregistered for the tests of unknown keys.
    host->addEvent("Delay", std::make_unique<UIDelayEvent>());
    host->addEvent("Other", std::make_unique<UIDelayEvent>());
  }
  // A delay of `frames` frames that logs its end under `name`.
  EventArgsPtr delay(int frames, std::string name) {
    // The name is captured by value because the callback runs long after delay() has returned.
    return std::make_shared<UIDelayEventArgs>(host->gameObject(), [this, name] { ended.push_back(name); },
                                              static_cast<float>(frames) * Frame);
  }

  engine::RuntimeScope scope;
  Host* host;
  std::vector<std::string> ended;
};

TEST_F(UIWindowEventTest, RunningIsReportedPerKey) {
  auto* empty = engine::GameObject::create("Empty")->addComponent<Host>();
  EXPECT_FALSE(empty->isEventRunning());
  EXPECT_FALSE(host->isEventRunning("Missing"));
  host->runEvent("Delay", delay(2, "a"));
  EXPECT_TRUE(host->isEventRunning());
  EXPECT_TRUE(host->isEventRunning("Delay"));
  EXPECT_FALSE(host->isEventRunning("Other"));
  engine::Runtime::step(Frame);
  EXPECT_TRUE(ended.empty());
  engine::Runtime::step(Frame);
  EXPECT_EQ(ended, std::vector<std::string>{"a"});
  EXPECT_FALSE(host->isEventRunning());
}

TEST_F(UIWindowEventTest, InactiveHostOrUnknownKeyEndsAtOnce) {
  host->runEvent("Missing", delay(1, "missing"));
  host->gameObject()->setActive(false);
  host->runEvent("Delay", delay(1, "inactive"));
  host->runEvent("Delay", std::make_shared<UIDelayEventArgs>(nullptr, nullptr, 1.0f));  // no callback: nothing
  // No frame was stepped, so both callbacks came from inside runEvent. A caller that waits for the
  // end is therefore not left hanging when the event cannot run.
  EXPECT_EQ(ended, (std::vector<std::string>{"missing", "inactive"}));
  EXPECT_FALSE(host->isEventRunning());
}

TEST_F(UIWindowEventTest, RunningAgainReplacesTheRunWithoutItsEndCallback) {
  host->runEvent("Delay", delay(1, "first"));
  host->runEvent("Delay", delay(3, "second"));
  // Three frames cover both delays. "first" would have ended in frame 1 had it still been running,
  // and its callback is dropped rather than called early.
  engine::Runtime::advance(3 * Frame, Frame);
  EXPECT_EQ(ended, std::vector<std::string>{"second"});
}

TEST_F(UIWindowEventTest, QueueStartsAnEntryOnceItsKeyIsFreeAndHoldsBackTheRest) {
  // Stores the frame with the name, so the list shows when an entry ended as well as the order.
  std::vector<std::pair<std::int64_t, std::string>> endFrames;
  auto logged = [&](std::string name) {
    return std::make_shared<UIDelayEventArgs>(nullptr, [&endFrames, name] {
      endFrames.emplace_back(engine::Time::frameCount(), name);
    }, 2 * Frame);
  };
  host->enqueueEvent("Delay", logged("first"));
  host->enqueueEvent("Delay", logged("second"));
  host->enqueueEvent("Other", logged("other"));  // free key, but behind a busy head
  host->enqueueEvent("Missing", logged("missing"));
  // Ten frames are more than the five the entries need, so the queue must be empty afterwards.
  engine::Runtime::advance(10 * Frame, Frame);
  // first runs frames 1-2, second 3-4; other leaves the queue at frame 4 (its own key is
  // free) and runs 4-5; missing leaves at frame 5, its callback before other's end.
  EXPECT_EQ(endFrames, (std::vector<std::pair<std::int64_t, std::string>>{
                           {2, "first"}, {4, "second"}, {5, "missing"}, {5, "other"}}));
  EXPECT_EQ(host->queuedEventCount(), 0);
}

TEST_F(UIWindowEventTest, EndCallbackSeesTheEventFinished) {
  // Starts as true so that a callback which was not called fails the test as well.
  bool runningInCallback = true;
  host->runEvent("Delay", std::make_shared<UIDelayEventArgs>(nullptr, [&] {
    runningInCallback = host->isEventRunning("Delay");
  }, Frame));
  engine::Runtime::step(Frame);
  EXPECT_FALSE(runningInCallback);
}

TEST_F(UIWindowEventTest, DisposeDropsTheEventsSoTheyCanBeRegisteredAgain) {
  // The refused registration leaves the existing event in place; the count stays at 2.
  EXPECT_THROW(host->addEvent("Delay", std::make_unique<UIDelayEvent>()), std::invalid_argument);
  EXPECT_EQ(host->eventCount(), 2);
  host->Dispose();
  EXPECT_EQ(host->eventCount(), 0);
  host->runEvent("Delay", delay(5, "after dispose"));
  // With its events gone the host treats "Delay" like an unknown key, so the callback comes within
  // the call and not after five frames.
  EXPECT_EQ(ended, std::vector<std::string>{"after dispose"});
  EXPECT_NO_THROW(host->addEvent("Delay", std::make_unique<UIDelayEvent>()));
}

TEST_F(UIWindowEventTest, DisposingFromAnEndCallbackIsSafe) {
  // The event that calls back is dropped while it is being stepped.
  host->runEvent("Delay", std::make_shared<UIDelayEventArgs>(nullptr, [&] {
    host->Dispose();
    host->initializeEvent();
    host->addEvent("Delay", std::make_unique<UIDelayEvent>());
  }, Frame));
  // Due in the same step as "Delay", which was started first and whose callback disposes the host.
  // The single event counted at the end is the "Delay" registered anew inside that callback.
  host->runEvent("Other", delay(1, "other"));
  engine::Runtime::step(Frame);
  engine::Runtime::step(Frame);
  EXPECT_EQ(host->eventCount(), 1);
  EXPECT_TRUE(ended.empty());  // "Other" was dropped before it ended
}

TEST(UISampleEventTest, AlphaFadeStepsOnUnscaledTimeAndEndsAtItsEndValue) {
  engine::RuntimeScope scope;
  auto* host = engine::GameObject::create("Host")->addComponent<Host>();
  auto* group = host->gameObject()->addComponent<engine::CanvasGroup>();
  host->addEvent("Alpha", std::make_unique<UIAlphaEvent>());
  int endCount = 0;
  // Scaled time stands still from here on, so any progress of the fade must come from unscaled
  // time.
  engine::Time::setTimeScale(0.0f);
  host->runEvent("Alpha", std::make_shared<UIAlphaEventArgs>(nullptr, [&] { ++endCount; }, group, 0.0f, 1.0f, 0.25f));
  EXPECT_EQ(group->alpha(), 0.0f);
  std::vector<float> alphas;
  for (int i = 0; i < 9; ++i) {
    engine::Runtime::step(1.0f / 16.0f);
    alphas.push_back(group->alpha());
  }
  // 0.25 s at 1/16 s a frame makes four steps of 0.25. The five further frames show that the value
  // holds and that the end callback is not repeated.
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(endCount, 1);
  // Without a canvas group the fade ends at once.
  host->runEvent("Alpha", std::make_shared<UIAlphaEventArgs>(nullptr, [&] { ++endCount; }, nullptr, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(endCount, 2);
  EXPECT_FALSE(host->isEventRunning());
}

}  // namespace
}  // namespace Tamlib::UIEvent
