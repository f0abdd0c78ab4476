#pragma once

#include <cstddef>

namespace engine {

class Body;
class Collider;

// The physics' share of each fixed step, run by the frame loop's fixed-step hook after the
// behaviours' fixed updates: it moves the bodies (Body), then finds the trigger contacts that
// began and ended (Collider) and tells the listeners (TriggerListener). Bodies and colliders
// register themselves; game code does not call it.
//
// In steady state (no contact beginning or ending) a step allocates nothing: its lists keep
// their room from step to step.
class PhysicsScene {
 public:
  // Adds the fixed-step hook once; bodies and colliders call it when made.
  static void installStep();
  static void addBody(Body* body);
  static void removeBody(Body* body);
  // Enabled colliders on active objects; removing one drops its contacts without a call.
  static void addCollider(Collider* collider);
  static void removeCollider(Collider* collider);

  // Pairs of colliders touching after the last step (for tests).
  static std::size_t contactCount();

 private:
  static void step();
  static void moveBodies(float seconds);
  static void findContacts();
  static void tellListeners();
};

}  // namespace engine
