#pragma once

#include "engine/base/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Body;

// Velocity-limited steering of the Body on the same game object, in the ground plane (XZ).
// Call it from a fixed update: the behaviours compute an acceleration (seek, arrive, or a
// PathFollower's), apply it with steer(), and turn the object with faceTravelDirection();
// the physics then moves the body by its velocity after the fixed updates.
//
// All targets and accelerations are taken in the movement plane (heights dropped), so the
// body keeps its height. Without a Body on the object every operation does nothing and
// answers zero (logged once).
//
// The settings are plain fields that may change at any time (a car sets its acceleration and
// slow radius every step):
// - maxVelocity: the speed steer() never exceeds;
// - maxAcceleration: the largest acceleration seek() and arrive() ask for;
// - slowRadius: within it, arrive() slows down in proportion to the distance left;
// - targetRadius: within it, arrive() stops the body (velocity set to zero) and asks for
//   nothing; a PathFollower reports the end of its path there;
// - timeToTarget: the seconds in which seek() and arrive() aim to reach their desired
//   velocity (smaller: sharper; less than one fixed step counts as one step).
class Steering : public Component {
 public:
  float maxVelocity = 3.0f;
  float maxAcceleration = 10.0f;
  float slowRadius = 1.0f;
  float targetRadius = 0.05f;
  float timeToTarget = 0.1f;

  // Adds acceleration × Time::fixedDeltaTime() to the body's velocity (in the movement
  // plane) and limits the speed to maxVelocity.
  void steer(Vector3 acceleration);

  // The acceleration that turns the velocity towards `target` at full speed, at most
  // maxAcceleration; on the target itself it brakes.
  Vector3 seek(Vector3 target);

  // The acceleration that brings the body to a stop on `target`: full speed outside
  // slowRadius, slower in proportion inside it, at most maxAcceleration. Inside targetRadius
  // (or on the target) it stops the body at once (velocity zero) and answers zero. A
  // slowRadius not above targetRadius means no slowing before the stop.
  Vector3 arrive(Vector3 target);

  // True when the body is within targetRadius of `target` in the movement plane (or on it):
  // where arrive() stops it.
  bool isWithinTargetRadius(Vector3 target);

  // Turns the game object about the world up axis to face its velocity in the movement
  // plane; the rotation becomes that yaw alone. A body at rest (speed below 1e-4) keeps its
  // rotation.
  void faceTravelDirection();

  // The Body on the same game object, or none.
  Body* body();

 private:
  Vector3 desiredVelocityChange(Vector3 desiredVelocity) const;

  Ref<Body> m_body;
  bool m_reportedMissingBody = false;
};

}  // namespace engine
