/*
 * Sends moving colliders through trigger volumes and checks which enter and exit calls their
 * listeners hear, and in what order. The recorders of a test write into one shared list, so a
 * single comparison covers both sides of a contact. Beyond plain crossings, the tests change the
 * scene at awkward moments, before a contact, during it or from inside a listener. They show that
 * leaving by movement reports an exit, while a contact cut off by destroying, deactivating or
 * disabling ends silently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/motion/Body.h"
#include "engine/motion/BoxCollider.h"
#include "engine/motion/Collider.h"
#include "engine/motion/PhysicsScene.h"
#include "engine/motion/SphereCollider.h"
#include "engine/motion/TriggerListener.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Writes "<own name> enter <other name>" for each call it hears.
struct Recorder : MonoBehaviour, TriggerListener {
  // Points at the list of the fixture and is used unchecked, so it has to be set before the first
  // contact.
  Calls* calls = nullptr;
  std::function<void(Collider&)> onEnter;
  float enterX = 0.0f;
  void onTriggerEnter(Collider& other) override {
    calls->push_back(gameObject()->name() + " enter " + other.gameObject()->name());
    // Overwritten at each enter, so it holds the position of the latest one. The call is already
    // in the list before onEnter runs, and so stays recorded whatever the action does to the
    // scene.
    enterX = other.transform()->position().x;
    if (onEnter) onEnter(other);
  }
  void onTriggerExit(Collider& other) override {
    calls->push_back(gameObject()->name() + " exit " + other.gameObject()->name());
  }
};

// Runs its action in the fixed update of the first step at which the mover has passed x.
struct StepAction : MonoBehaviour {
  float atX = 0.0f;
  std::function<void()> action;
  void fixedUpdate() override {
    // std::exchange empties the member before the call, so the action runs once. The function
    // being run is a temporary outside the component, which lets an action destroy the object it
    // belongs to.
    if (action && transform()->position().x >= atX) std::exchange(action, nullptr)();
  }
};

enum class Kind { Sphere, Box };

// The size is the full width for both kinds, so 2.0 gives a sphere of radius 1 or a box reaching 1
// to each side. Returning the base type lets the caller set isTrigger whatever the shape.
Collider* addShape(GameObject* object, Kind kind, float size) {
  if (kind == Kind::Sphere) {
    auto* sphere = object->addComponent<SphereCollider>();
    sphere->radius = size * 0.5f;
    return sphere;
  }
  auto* box = object->addComponent<BoxCollider>();
  box->size = {size, size, size};
  return box;
}

class Triggers : public ::testing::Test {
 protected:
  RuntimeScope scope;
  Calls calls;

  // A trigger of that kind and width at the origin.
  GameObject* volume(Kind kind, float width = 2.0f, const char* name = "Volume") {
    GameObject* object = GameObject::create(name);
    addShape(object, kind, width)->isTrigger = true;
    object->addComponent<Recorder>()->calls = &calls;
    return object;
  }
  // A solid mover 0.5 wide, by default at x = -5 driving along +x at 5 m/s.
  GameObject* mover(Kind kind, Vector3 start = {-5, 0, 0}, Vector3 velocity = {5, 0, 0}) {
    GameObject* object = GameObject::create("Mover");
    object->transform()->setPosition(start);
    addShape(object, kind, 0.5f);
    object->addComponent<Body>()->setVelocity(velocity);
    object->addComponent<Recorder>()->calls = &calls;
    return object;
  }
};

struct CrossCase {
  const char* name;
  Kind volumeKind;
  float volumeYaw;
  Kind moverKind;
  Vector3 start;
  Vector3 velocity;
  bool touches;
  // Not read when touches is false, hence the 0 in those cases.
  float enterX;  // where the mover's centre first overlaps
};

// Triggers is already a test fixture, so the parameter comes from the interface class rather than
// from TestWithParam, which would bring in a second Test base.
class CrossingTest : public Triggers, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(CrossingTest, EnterAndExitOnceEachOnBothSides) {
  const CrossCase& c = GetParam();
  GameObject* trigger = volume(c.volumeKind);
  trigger->transform()->setRotation(Quaternion::angleAxis(c.volumeYaw, Vector3::up()));
  GameObject* moving = mover(c.moverKind, c.start, c.velocity);
  Runtime::advance(3.0f);
  // Makes sure the mover went all the way past, so that an empty list means a miss and not a mover
  // that stopped short.
  ASSERT_GT(moving->transform()->position().x, 5.0f);
  if (!c.touches) {
    EXPECT_EQ(calls, Calls{});
    return;
  }
  // For each event the volume hears first and the mover second.
  EXPECT_EQ(calls, (Calls{"Volume enter Mover", "Mover enter Volume", "Volume exit Mover", "Mover exit Volume"}));
  // Found after the step's movement: the step that first overlaps, not one later.
  float enterX = trigger->getComponent<Recorder>()->enterX;
  // The overlap may begin anywhere within a step, so the recorded position can lie up to one step
  // of travel, 5 m/s times the step length, beyond the exact one.
  EXPECT_GE(enterX, c.enterX - 1e-4f);
  EXPECT_LT(enterX, c.enterX + 5.0f * Time::fixedDeltaTime());
  // Both exits must also have removed the contact itself, not just reported it.
  EXPECT_EQ(PhysicsScene::contactCount(), 0u);
}

// Contact starts when the half widths add up: 1 + 0.25 = 1.25 before the centre. Turned by 45
// degrees, the box points a corner at the mover, reaching 1.4142, which gives 1.6642. The sphere
// offset by 1.3 passes just outside 1.25. The two misses of the turned box travel along x + z =
// 2.2, about 1.556 from the centre. A sphere would need 1.25 to touch, and the unturned box,
// reaching 0.354 along its diagonal, would need 1.354.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CrossingTest,
    testing::Values(
        CrossCase{"SphereThroughSphere", Kind::Sphere, 0, Kind::Sphere, {-5, 0, 0}, {5, 0, 0}, true, -1.25f},
        CrossCase{"SphereThroughBox", Kind::Box, 0, Kind::Sphere, {-5, 0, 0}, {5, 0, 0}, true, -1.25f},
        CrossCase{"BoxThroughBox", Kind::Box, 0, Kind::Box, {-5, 0, 0}, {5, 0, 0}, true, -1.25f},
        CrossCase{"BoxThroughSphere", Kind::Sphere, 0, Kind::Box, {-5, 0, 0}, {5, 0, 0}, true, -1.25f},
        CrossCase{"SphereThroughTurnedBoxCorner", Kind::Box, 45, Kind::Sphere, {-5, 0, 0}, {5, 0, 0}, true, -1.6642f},
        CrossCase{"SpherePassesSphere", Kind::Sphere, 0, Kind::Sphere, {-5, 0, 1.3f}, {5, 0, 0}, false, 0},
        // Along the turned box's edge, inside its world-aligned bounds yet outside the box.
        CrossCase{"SphereMissesTurnedBox", Kind::Box, 45, Kind::Sphere, {-3, 0, 5.2f}, {4, 0, -4}, false, 0},
        CrossCase{"BoxMissesTurnedBox", Kind::Box, 45, Kind::Box, {-3, 0, 5.2f}, {4, 0, -4}, false, 0}),
    [](const testing::TestParamInfo<CrossCase>& info) { return std::string(info.param.name); });

TEST_F(Triggers, TwoSolidCollidersNeverReport) {
  GameObject* wall = GameObject::create("Volume");
  addShape(wall, Kind::Box, 2.0f);
  // Both objects carry a recorder, so a call to either side would show up in the list.
  wall->addComponent<Recorder>()->calls = &calls;
  mover(Kind::Sphere);
  Runtime::advance(3.0f);
  EXPECT_EQ(calls, Calls{});
}

TEST_F(Triggers, NoCallsForAnObjectDestroyedOrDeactivatedInsideAStep) {
  struct Case {
    const char* name;
    // With steps of 0.02 s the mover covers 0.1 m each. Its update first sees a position of at
    // least -1.35 at about -1.3, and the movement of that same step would carry it to -1.2, into
    // the volume. The action therefore falls in the very step that would have begun the contact.
    float atX;  // where the mover's own behaviour acts
    std::function<void(GameObject*, GameObject*)> act;
    Calls expected;
  } cases[] = {
      // It would first overlap in the step at x = -1.25.
      {"destroyed on its way in", -1.35f, [](GameObject* m, GameObject*) { Object::destroy(m); }, {}},
      {"deactivated on its way in", -1.35f, [](GameObject* m, GameObject*) { m->setActive(false); }, {}},
      {"destroyed inside", 0.0f, [](GameObject* m, GameObject*) { Object::destroy(m); },
       {"Volume enter Mover", "Mover enter Volume"}},
      {"collider destroyed inside", 0.0f,
       [](GameObject* m, GameObject*) { Object::destroy(m->getComponent<Collider>()); },
       {"Volume enter Mover", "Mover enter Volume"}},
      {"deactivated inside", 0.0f, [](GameObject* m, GameObject*) { m->setActive(false); },
       {"Volume enter Mover", "Mover enter Volume"}},
      {"parent deactivated inside", 0.0f,
       [](GameObject* m, GameObject*) { m->transform()->parent()->gameObject()->setActive(false); },
       {"Volume enter Mover", "Mover enter Volume"}},
      {"volume deactivated inside", 0.0f, [](GameObject*, GameObject* v) { v->setActive(false); },
       {"Volume enter Mover", "Mover enter Volume"}},
      {"collider disabled inside", 0.0f,
       [](GameObject* m, GameObject*) { m->getComponent<Collider>()->setEnabled(false); },
       {"Volume enter Mover", "Mover enter Volume"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a runtime of its own, so objects left over from one cannot touch those of the
    // next.
    RuntimeScope fresh;
    calls.clear();
    GameObject* trigger = volume(Kind::Sphere);
    GameObject* moving = mover(Kind::Sphere);
    GameObject* holder = GameObject::create("Holder");
    // The holder is there for the case that deactivates the parent; at the origin it leaves the
    // mover's path unchanged.
    moving->transform()->setParent(holder->transform());
    auto* step = moving->addComponent<StepAction>();
    step->atX = c.atX;
    // Holds the case by reference, which works because the table outlives the advance below.
    step->action = [&c, moving, trigger] { c.act(moving, trigger); };
    Runtime::advance(3.0f);
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(PhysicsScene::contactCount(), 0u);
  }
}

TEST_F(Triggers, ComingBackInsideEntersAgain) {
  GameObject* trigger = volume(Kind::Box);
  GameObject* parked = GameObject::create("Mover");
  // No body and no recorder: it stands inside the volume from the start, and only the volume's
  // side is heard.
  addShape(parked, Kind::Sphere, 0.5f);
  Runtime::step(0.02f);
  EXPECT_EQ(calls, Calls{"Volume enter Mover"});
  calls.clear();
  // Gone and back between two steps still ends the old contact silently.
  parked->setActive(false);
  parked->setActive(true);
  Runtime::step(0.02f);
  // Now the volume goes away instead, this time with a step run while it is inactive.
  trigger->setActive(false);
  Runtime::step(0.02f);
  trigger->setActive(true);
  Runtime::step(0.02f);
  // One enter for the collider's return and one for the volume's, with no exit between them.
  EXPECT_EQ(calls, (Calls{"Volume enter Mover", "Volume enter Mover"}));
}

TEST_F(Triggers, AListenerThatDestroysTheOtherEndsItsContactWithoutMoreCalls) {
  GameObject* trigger = volume(Kind::Sphere);
  GameObject* moving = mover(Kind::Sphere);
  GameObject* second = mover(Kind::Sphere, {-5, 0, 0.1f});
  // Both movers are created with the same name, and the list could not tell them apart without
  // this.
  second->setName("Second");
  trigger->getComponent<Recorder>()->onEnter = [moving](Collider& other) {
    // Destroys at once, in the middle of the calls for this contact, with the mover's own enter
    // still to come.
    if (other.gameObject() == moving) Object::destroyImmediate(moving);
  };
  Runtime::advance(3.0f);
  // The first mover never hears its enter; the second one goes on as usual.
  EXPECT_EQ(calls, (Calls{"Volume enter Mover", "Volume enter Second", "Second enter Volume", "Volume exit Second",
                          "Second exit Volume"}));
}

TEST_F(Triggers, AColliderThatLeavesAndComesBackDuringTheCallsEntersOnce) {
  GameObject* trigger = volume(Kind::Sphere);
  GameObject* first = mover(Kind::Sphere);
  GameObject* second = mover(Kind::Sphere, {-5, 0, 0.1f});
  second->setName("Second");
  // Both enter in the same step; the first one's call sends the second away and back, as a
  // pool does, before the second's own enter is told.
  trigger->getComponent<Recorder>()->onEnter = [first, second](Collider& other) {
    // The listener also hears the second mover's enter; without this return it would send that one
    // away again.
    if (other.gameObject() != first) return;
    second->setActive(false);
    second->setActive(true);
  };
  Runtime::advance(3.0f);
  // The second mover's enter is still told, once to each side, and its exit follows normally.
  EXPECT_EQ(calls, (Calls{"Volume enter Mover", "Mover enter Volume", "Volume enter Second", "Second enter Volume",
                          "Volume exit Mover", "Mover exit Volume", "Volume exit Second", "Second exit Volume"}));
}

TEST_F(Triggers, AThrowingListenerIsLoggedAndTheOthersStillHear) {
  struct Thrower : MonoBehaviour, TriggerListener {
    void onTriggerEnter(Collider&) override { throw std::runtime_error("listener broke"); }
  };
  LogCapture log;
  GameObject* trigger = GameObject::create("Volume");
  addShape(trigger, Kind::Sphere, 2.0f)->isTrigger = true;
  // Added before the recorder on the same object, so the recorder hears the enter only if the
  // exception does not cut the remaining calls short.
  trigger->addComponent<Thrower>();
  trigger->addComponent<Recorder>()->calls = &calls;
  mover(Kind::Sphere);
  // One second brings the mover from -5 to about 0, still inside the volume, so no exits are
  // expected.
  Runtime::advance(1.0f);
  EXPECT_EQ(calls, (Calls{"Volume enter Mover", "Mover enter Volume"}));
  EXPECT_TRUE(log.contains(LogType::Exception, "listener broke")) << log.text();
}

}  // namespace
}  // namespace engine
