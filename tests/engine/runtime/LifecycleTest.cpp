/*
 * Checks when behaviours get their hooks: on creation, on activation, across frames, on
 * destruction and when a scene is unloaded. Recorder behaviours append their label and the hook's
 * name to one shared list, and a test compares that list with the exact order it expects. Tests
 * often clear the list after the setup, so that it holds just the events of the step in question.
 * Other behaviours switch, destroy or throw from inside a hook, to see that the surrounding
 * activation or frame still finishes properly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Global, so that hooks running on different objects write into one order; it outlives the fixture
// and is cleared in SetUp.
std::vector<std::string> events;

struct Recorder : MonoBehaviour {
  // On an active object awake and onEnable run before the caller can set a label, so they are
  // logged as "r".
  std::string label = "r";
  void awake() override { events.push_back(label + ".awake"); }
  void onEnable() override { events.push_back(label + ".onEnable"); }
  void start() override { events.push_back(label + ".start"); }
  void update() override { events.push_back(label + ".update"); }
  void lateUpdate() override { events.push_back(label + ".lateUpdate"); }
  void onDisable() override { events.push_back(label + ".onDisable"); }
  void onDestroy() override { events.push_back(label + ".onDestroy"); }
};

// Overrides no hook, for tests that need a component without any events or updates.
struct Silent : MonoBehaviour {};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  RuntimeScope scope;

  // Meant for inactive objects: there awake has not run yet when the label is set, so the later
  // events carry it.
  static Recorder* add(GameObject* object, std::string label) {
    // awake runs inside addComponent, before the label could be set afterwards
    events.push_back("add " + label);
    auto* recorder = object->addComponent<Recorder>();
    recorder->label = label;
    return recorder;
  }
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, HooksRunInTheEnginesOrderAcrossFrames) {
  GameObject* object = GameObject::create("A");
  Recorder* recorder = object->addComponent<Recorder>();
  EXPECT_EQ(events, (Events{"r.awake", "r.onEnable"}));
  events.clear();
  Runtime::step(0.1f);
  Runtime::step(0.1f);
  // start waits for the first step and runs once, ahead of that frame's update.
  EXPECT_EQ(events, (Events{"r.start", "r.update", "r.lateUpdate", "r.update", "r.lateUpdate"}));
  events.clear();
  recorder->setEnabled(false);
  Runtime::step(0.1f);
  recorder->setEnabled(true);
  Runtime::step(0.1f);
  // The disabled frame logs nothing, and enabling again brings neither a second awake nor a second
  // start.
  EXPECT_EQ(events, (Events{"r.onDisable", "r.onEnable", "r.update", "r.lateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivatedAndADisabledBehaviourStillWakes) {
  GameObject* parent = GameObject::create("Parent");
  parent->setActive(false);
  GameObject* child = GameObject::create("Child", parent->transform());
  Recorder* enabled = child->addComponent<Recorder>();
  enabled->label = "e";
  Recorder* disabled = child->addComponent<Recorder>();
  disabled->label = "d";
  // Disabled before it ever woke, so activation must give it awake but not onEnable.
  disabled->setEnabled(false);
  Runtime::step(0.1f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->setActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  // Components wake in the order they were added, and one gets its awake and onEnable before the
  // next one's awake.
  EXPECT_EQ(events, (Events{"e.awake", "e.onEnable", "d.awake"}));
  events.clear();
  Runtime::step(0.1f);
  EXPECT_EQ(events, (Events{"e.start", "e.update", "e.lateUpdate"}));
  EXPECT_FALSE(disabled->hasStarted());
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeOnce) {
  GameObject* root = GameObject::create("Root");
  GameObject* child = GameObject::create("Child", root->transform());
  root->addComponent<Recorder>()->label = "root";
  child->addComponent<Recorder>()->label = "child";
  events.clear();
  child->setActive(false);
  root->setActive(false);
  child->setActive(true);  // still inside an inactive parent
  // The child was already off when the root went off, so its onDisable is not repeated, and its
  // own flag brings no onEnable while the root is inactive.
  EXPECT_EQ(events, (Events{"child.onDisable", "root.onDisable"}));
  events.clear();
  root->setActive(true);
  // The child's flag was set in the meantime, so activating the root enables both, parent first.
  EXPECT_EQ(events, (Events{"root.onEnable", "child.onEnable"}));
}

// Turns other objects on and off from its own onEnable.
struct Switcher : MonoBehaviour {
  Ref<GameObject> turnOn;
  Ref<GameObject> turnOff;
  void onEnable() override {
    events.push_back("switch.onEnable");
    // Either handle may be left unset; an empty one is skipped. The activation runs inside this
    // call, before the outer one goes on.
    if (turnOn) turnOn->setActive(true);
    if (turnOff) turnOff->setActive(false);
  }
};

// Activation reuses its working lists between calls; an onEnable that switches objects
// itself must neither lose nor repeat anything of the outer activation.
TEST_F(Lifecycle, AnOnEnableThatSwitchesOtherObjectsLeavesTheOuterActivationWhole) {
  GameObject* root = GameObject::create("Root");
  root->setActive(false);
  GameObject* first = GameObject::create("First", root->transform());
  GameObject* second = GameObject::create("Second", root->transform());
  GameObject* third = GameObject::create("Third", root->transform());
  GameObject* elsewhere = GameObject::create("Elsewhere");
  elsewhere->setActive(false);
  GameObject* below = GameObject::create("Below", elsewhere->transform());
  // Placed on the first child, so that it runs after the root but before second and third have had
  // their turn.
  auto* switcher = first->addComponent<Switcher>();
  switcher->turnOn = elsewhere;
  switcher->turnOff = third;
  add(root, "root");
  add(second, "second");
  add(third, "third");
  for (int i = 0; i < 6; ++i) add(below, "below" + std::to_string(i));  // enough to grow the lists
  events.clear();

  root->setActive(true);
  // The six objects woken by the switcher appear in full between its event and second's. third is
  // switched off before its turn and logs nothing, not even awake.
  Events expected{"root.awake", "root.onEnable", "switch.onEnable"};
  for (int i = 0; i < 6; ++i) {
    expected.push_back("below" + std::to_string(i) + ".awake");
    expected.push_back("below" + std::to_string(i) + ".onEnable");
  }
  expected.push_back("second.awake");
  expected.push_back("second.onEnable");
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(below->activeInHierarchy());
  EXPECT_FALSE(third->activeInHierarchy());
  EXPECT_FALSE(third->getComponent<Recorder>()->isActiveAndEnabled());

  events.clear();
  root->setActive(false);
  // third is already off, and below belongs to another root, so neither logs an onDisable.
  EXPECT_EQ(events, (Events{"root.onDisable", "second.onDisable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndThenHandlesReadNull) {
  GameObject* object = GameObject::create("Doomed");
  GameObject* child = GameObject::create("Child", object->transform());
  Recorder* recorder = object->addComponent<Recorder>();
  Ref<GameObject> objectRef(object);
  Ref<Recorder> recorderRef(recorder);
  Ref<GameObject> childRef(child);
  // One step gets start out of the way, so the list below holds just the events of the last frame.
  Runtime::step(0.1f);
  events.clear();
  Object::destroy(object);
  Object::destroy(object);  // a second request changes nothing
  // Until the end of the frame the object counts as alive: its handle reads true and it still gets
  // update and lateUpdate.
  EXPECT_TRUE(objectRef);
  EXPECT_TRUE(object->isDestroyRequested());
  Runtime::step(0.1f);
  EXPECT_EQ(events, (Events{"r.update", "r.lateUpdate", "r.onDisable", "r.onDestroy"}));
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(recorderRef);
  // Destroying an object takes its children along, so the child's handle reads null too.
  EXPECT_FALSE(childRef);
  EXPECT_EQ(objectRef, nullptr);
  EXPECT_TRUE(World::activeScene()->getRootGameObjects().empty());
}

TEST_F(Lifecycle, DestroyImmediateOfAComponentLeavesTheObject) {
  GameObject* object = GameObject::create("Keep");
  Recorder* recorder = object->addComponent<Recorder>();
  Ref<Recorder> handle(recorder);
  Object::destroyImmediate(recorder);
  EXPECT_FALSE(handle);
  EXPECT_EQ(object->getComponent<Recorder>(), nullptr);
  // No step is needed: onDisable and onDestroy run inside the call, in that order.
  EXPECT_EQ(events, (Events{"r.awake", "r.onEnable", "r.onDisable", "r.onDestroy"}));
  LogCapture log;
  // An object cannot be without its transform, so this request is refused with an error.
  Object::destroy(object->transform());
  EXPECT_TRUE(log.contains(LogType::Error, "Destroying the transform component is not permitted"));
}

// A behaviour that destroys things from inside its hooks.
struct Destroyer : MonoBehaviour {
  Ref<GameObject> victim;
  bool destroySelf = false;
  void update() override {
    if (victim) Object::destroyImmediate(victim.get());
    // Kept as the last statement, because the behaviour itself goes with its object and none of
    // its members may be used afterwards.
    if (destroySelf) Object::destroyImmediate(gameObject());
  }
};

TEST_F(Lifecycle, DestroyingObjectsDuringUpdateIsSafeForTheRestOfTheFrame) {
  GameObject* first = GameObject::create("First");
  GameObject* second = GameObject::create("Second");
  auto* destroyer = first->addComponent<Destroyer>();
  second->addComponent<Recorder>()->label = "second";
  Runtime::step(0.1f);
  events.clear();
  // Set after the first step, so that both behaviours are already in the update list when one
  // removes them.
  destroyer->victim = second;
  destroyer->destroySelf = true;
  Runtime::step(0.1f);
  // second logs no update: it was destroyed by an update that ran earlier in the same frame.
  EXPECT_EQ(events, (Events{"second.onDisable", "second.onDestroy"}));
  EXPECT_EQ(World::updatingBehaviourCount(), 0u);
  // One more frame, with nothing left to update, must pass without trouble.
  Runtime::step(0.1f);
}

TEST_F(Lifecycle, OnlyOverriddenStepHooksAreCalled) {
  GameObject* object = GameObject::create("A");
  object->addComponent<Silent>();
  object->addComponent<Recorder>();
  Runtime::step(0.1f);
  // Recorder counts and Silent does not, since it overrides none of the step hooks.
  EXPECT_EQ(World::updatingBehaviourCount(), 1u);
}

struct Thrower : MonoBehaviour {
  void update() override { throw std::runtime_error("update failed"); }
};

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  GameObject::create("Bad")->addComponent<Thrower>();
  GameObject::create("Good")->addComponent<Recorder>();
  Runtime::step(0.1f);
  EXPECT_TRUE(log.contains(LogType::Exception, "update failed"));
  // Good was made after Bad, and its update still ran in the frame in which Bad threw.
  EXPECT_NE(std::find(events.begin(), events.end(), "r.update"), events.end());
}

TEST_F(Lifecycle, DontDestroyOnLoadSurvivesUnloadingTheScene) {
  Scene* level = World::createScene("Level");
  // New objects go to the active scene, so the three below are created in Level.
  World::setActiveScene(level);
  GameObject* kept = GameObject::create("Kept");
  GameObject* child = GameObject::create("Child", kept->transform());
  GameObject* dropped = GameObject::create("Dropped");
  Ref<GameObject> keptRef(kept), droppedRef(dropped);
  {
    LogCapture log;
    // A child is not moved, just warned about; it can follow only with its root.
    Object::dontDestroyOnLoad(child);
    EXPECT_TRUE(log.contains(LogType::Warning, "DontDestroyOnLoad only works for root GameObjects"));
  }
  // A component stands for its object here: Kept changes scene and takes its child with it.
  Object::dontDestroyOnLoad(kept->addComponent<Silent>());
  EXPECT_EQ(kept->scene(), World::dontDestroyOnLoadScene());
  EXPECT_EQ(child->scene(), World::dontDestroyOnLoadScene());
  // Unloading destroys what is still in Level, which is Dropped alone.
  World::unloadScene(level);
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(droppedRef);
  EXPECT_EQ(GameObject::find("Kept"), kept);
  EXPECT_EQ(GameObject::find("Kept/Child"), child);
}

TEST_F(Lifecycle, ApplicationMessagesReachEnabledBehavioursOnly) {
  struct Pausable : MonoBehaviour {
    std::vector<bool> pauses;
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
  };
  auto* on = GameObject::create("On")->addComponent<Pausable>();
  auto* off = GameObject::create("Off")->addComponent<Pausable>();
  // Its object stays active, so this shows that the behaviour's own enabled flag decides whether
  // messages arrive.
  off->setEnabled(false);
  World::sendApplicationPause(true);
  World::sendApplicationPause(false);
  EXPECT_EQ(on->pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(off->pauses.empty());
}

}  // namespace
}  // namespace engine
