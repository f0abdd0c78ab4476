/*
 * Drives the runtime frame by frame to check phase hooks, clocks, queued input and application
 * events. Input calls only queue; the next step turns the queue into that frame's state, which
 * small behaviours read in update and note as text. The tests compare those notes with the order
 * expected, and query the static Time, Input and Application state between steps.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeScope scope;
};

TEST_F(RuntimeTest, HooksMayAddAndRemoveHooksWhileTheyRun) {
  std::vector<std::string> calls;
  // The id is known only after addHook returns, yet the hook needs it to remove itself, so both
  // share it through this pointer.
  auto self = std::make_shared<Runtime::HookId>();
  Runtime::HookId added = 0;
  *self = Runtime::addHook(FramePhase::LateUpdate, [&calls, &added, self] {
    calls.push_back("once");
    added = Runtime::addHook(FramePhase::LateUpdate, [&calls] { calls.push_back("added"); });
    Runtime::removeHook(*self);
  });
  // The first step logs "once", adds the second hook and removes the first. The new hook does not
  // join the phase already running, so "added" first appears in the second step.
  Runtime::step(0.1f);
  Runtime::step(0.1f);
  Runtime::removeHook(added);
  Runtime::step(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
}

TEST_F(RuntimeTest, TimeMovesByScaledUnscaledAndSmoothedDeltas) {
  Time::setTimeScale(2.0f);
  Runtime::step(0.25f);
  Runtime::step(0.5f);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
  // At double speed the frames of 0.25 s and 0.5 s count as 0.5 s and 1.0 s, giving 1.5 s scaled
  // against 0.75 s real.
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.5);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0.75);
  // The first delta, 0.5, is the starting value; the second moves it a fifth of the way towards
  // 1.0, to 0.6.
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.5f + (1.0f - 0.5f) * 0.2f);
  // A negative scale is clamped to zero, so time cannot run backwards.
  Time::setTimeScale(-1.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // One second in slices of 0.25 s makes four frames, taking the count from 2 to 6.
  Runtime::advance(1.0f, 0.25f);
  EXPECT_EQ(Time::frameCount(), 6);
}

// The order of the checks in update fixes the order of the notes within a frame, whatever order
// the input was queued in.
struct BackKeyReader : MonoBehaviour {
  std::vector<std::string> seen;
  void update() override {
    if (Input::getKeyDown(KeyCode::Escape)) seen.push_back("back down");
    if (Input::getKeyUp(KeyCode::Escape)) seen.push_back("back up");
    if (Input::getMouseButtonDown(0)) seen.push_back("tap");
    if (Input::getMouseButton(0)) seen.push_back("held");
  }
};

TEST_F(RuntimeTest, QueuedInputBecomesTheNextFramesInput) {
  auto* reader = GameObject::create("Reader")->addComponent<BackKeyReader>();
  Input::pressBack();
  // Press and release fall into one frame, yet the button still counts as held during it, so a
  // quick tap is not lost.
  Input::tap({10, 20});
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape)) << "not before the frame";
  Runtime::step(0.1f);
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"back down", "back up", "tap", "held"}));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  reader->seen.clear();
  Input::press({1, 1});
  // The press is new only in the first of these frames; the button stays held in the second, whose
  // event list is empty again.
  Runtime::step(0.1f);
  Runtime::step(0.1f);
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"tap", "held", "held"}));
  EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(RuntimeTest, MouseQueriesFollowPointerZeroWhileEveryPointerIsListed) {
  auto* reader = GameObject::create("Reader")->addComponent<BackKeyReader>();
  Input::move({5, 5});  // hovering
  Input::press({30, 40}, 1);
  Input::move({35, 45}, 1);
  Runtime::step(0.1f);
  EXPECT_TRUE(reader->seen.empty()) << "neither a hover nor a second finger presses the button";
  EXPECT_EQ(Input::mousePosition(), Vector2(5, 5));
  Input::press({10, 10});
  Input::move({12, 14});
  // Lifting the second finger neither moves the mouse position nor lifts the button, which both
  // belong to pointer 0.
  Input::release({50, 50}, 1);
  Runtime::step(0.1f);
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"tap", "held"}));
  EXPECT_EQ(Input::mousePosition(), Vector2(12, 14));
  ASSERT_EQ(Input::pointerEvents().size(), 3u);
  EXPECT_EQ(Input::pointerEvents()[1].action, PointerAction::Move);
  EXPECT_EQ(Input::pointerEvents()[2].pointerId, 1);
  reader->seen.clear();
  Runtime::step(0.1f);
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"held"})) << "a move does not lift the button";
}

struct PauseListener : MonoBehaviour {
  std::vector<std::string> seen;
  void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void onApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(RuntimeTest, PauseIsSentOnChangesAndQuitOnShutdown) {
  auto* listener = GameObject::create("Listener")->addComponent<PauseListener>();
  Application::setPaused(true);
  Application::setPaused(true);
  Application::setPaused(false);
  EXPECT_EQ(listener->seen, (std::vector<std::string>{"pause", "resume"}));
  // The raw pointer must not be used after the shutdown destroys the object; the Ref can still be
  // asked and then tests false.
  Ref<PauseListener> handle(listener);
  Runtime::shutdown();
  EXPECT_FALSE(handle);
  Application::openURL("https://example.org/privacy");
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://example.org/privacy"});
  Application::quit();
  EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
}  // namespace engine
