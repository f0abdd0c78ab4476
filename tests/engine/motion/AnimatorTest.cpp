/*
 * Checks how the animator plays clips, fires their events, takes transitions and behaves when
 * switched off and on. The fixture builds an inactive object with a looped Idle clip and an
 * unlooped Open clip; a test sets what it needs, activates the object and steps whole frames.
 * EventLog sits on the same object and writes down each event with its frame number, so the
 * expected strings fix both order and timing.
 */
#include "engine/motion/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/AnimationEventReceiver.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// A power of two, so that sums of frames hit the event times exactly: 4 frames are 0.125 s.
constexpr float Frame = 1.0f / 32.0f;

// Notes each event with the frame it came in.
class EventLog : public MonoBehaviour, public AnimationEventReceiver {
 public:
  std::vector<std::string> seen;
  void onAnimationEvent(const AnimationEvent& event) override {
    seen.push_back(event.functionName + "(" + event.stringParameter + ")@" + std::to_string(Time::frameCount()));
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto open = std::make_shared<AnimationClip>(AnimationClip{"Open", 0.25f});
    open->addEvent({0.125f, "onBoxOpenEvent", ""});
    open->addEvent({0.25f, "onEndAnimationEvent", "Open"});
    // Added last though it is due first; events must fire by time, not in the order they were
    // added.
    open->addEvent({0.0f, "onStart", ""});
    auto idle = std::make_shared<AnimationClip>(AnimationClip{"Idle", 0.125f, true});
    idle->addEvent({0.0625f, "onStep", ""});
    controller->animationClips = {idle, open};
    controller->transitions = {{"Open", "Open"}};
    // Kept inactive while it is put together, so that a test can still set the default state
    // before the animator is enabled.
    object->setActive(false);
    animator = object->addComponent<Animator>();
    animator->setRuntimeAnimatorController(controller);
    log = object->addComponent<EventLog>();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) Runtime::step(Frame);
  }

  // Declared before the object, since members are initialised in order and the object needs a
  // running engine.
  RuntimeScope scope;
  std::shared_ptr<RuntimeAnimatorController> controller = std::make_shared<RuntimeAnimatorController>();
  GameObject* object = GameObject::create("Box");
  Animator* animator = nullptr;
  EventLog* log = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnceEachAsPlaybackPassesThem) {
  object->setActive(true);
  EXPECT_EQ(animator->currentStateName(), "Idle") << "the first clip, with no default state set";
  frames(8);  // 0.25 s: two laps of the looped idle clip
  animator->play("Open");
  frames(12);
  // The idle event at 0.0625 s comes on frame 2 of each 4-frame lap: 2 and 6. Open is played after
  // frame 8, so its start event comes on 9, the one at 0.125 s on 8 + 4 = 12 and the end on 8 + 8
  // = 16. The 4 frames left add nothing.
  const std::vector<std::string> expected = {"onStep()@2", "onStep()@6", "onStart()@9", "onBoxOpenEvent()@12",
                                             "onEndAnimationEvent(Open)@16"};
  EXPECT_EQ(log->seen, expected);
  EXPECT_EQ(animator->stateTime(), 0.25f) << "an unlooped clip stays at its end";
  EXPECT_EQ(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsEventsAndRestartsWhenEnabled) {
  controller->defaultState = "Open";
  object->setActive(true);
  frames(2);
  animator->setEnabled(false);
  frames(20);
  EXPECT_EQ(log->seen, std::vector<std::string>{"onStart()@1"});
  animator->setEnabled(true);
  EXPECT_EQ(animator->stateTime(), 0.0f) << "enabling enters the default state from its start";
  frames(4);
  // The restart fires onStart again on frame 23, the first after 2 + 20, and the event at 0.125 s
  // on frame 26.
  EXPECT_EQ(log->seen.size(), 3u);
  EXPECT_EQ(log->seen.back(), "onBoxOpenEvent()@26");

  animator->setEnabled(false);
  // The start is given as a share of the clip: 0.5 of 0.125 s is 0.0625 s.
  animator->play("Idle", 0, 0.5f);
  animator->setEnabled(true);
  EXPECT_EQ(animator->currentStateName(), "Idle") << "a state played while off is kept";
  EXPECT_EQ(animator->stateTime(), 0.0625f);
}

// A figure that plays its own state whenever it is enabled.
class PlaysOnEnable : public MonoBehaviour {
 public:
  Animator* animator = nullptr;
  void onEnable() override {
    // The pointer is null until the test has set it, so enabling earlier does nothing.
    if (animator) animator->play("Idle");
  }
};

TEST_F(AnimatorTest, AStatePlayedByAComponentEnabledBeforeTheAnimatorIsKept) {
  controller->defaultState = "Open";
  GameObject* figure = GameObject::create("Figure");
  figure->setActive(false);
  // Added before the animator, so its onEnable runs first; the animator, enabled after it, must
  // not replace Idle with the default Open.
  auto* player = figure->addComponent<PlaysOnEnable>();
  auto* own = figure->addComponent<Animator>();
  own->setRuntimeAnimatorController(controller);
  player->animator = own;
  figure->setActive(true);
  EXPECT_EQ(own->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerSwitchesStateThroughItsTransitionAndOthersStaySet) {
  object->setActive(true);
  animator->setTrigger("Open");
  animator->setTrigger("Throw");
  animator->setBool("Toss", true);
  EXPECT_EQ(animator->currentStateName(), "Idle") << "transitions are taken in the animator's step";
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "Open");
  // Taking the transition uses the trigger up; otherwise it would start the state anew.
  EXPECT_FALSE(animator->isTriggerSet("Open"));
  EXPECT_TRUE(animator->isTriggerSet("Throw")) << "no transition uses it";
  EXPECT_TRUE(animator->getBool("Toss"));
  EXPECT_EQ(animator->getInteger("Missing"), 0);
  // The switch and the new state's event at time 0 fall in the same step.
  EXPECT_EQ(log->seen, std::vector<std::string>{"onStart()@1"});
}

}  // namespace
}  // namespace engine
