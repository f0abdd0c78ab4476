/*
 * Computes accelerations that bring a body to a wanted velocity and applies them within speed
 * limits. Seek and arrive choose the velocity, desiredVelocityChange turns it into a limited
 * acceleration, and steer adds that to the body's velocity for one fixed step. Arrive also stops
 * the body directly once it is at the target.
 */
#include "engine/motion/Steering.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/motion/Body.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
// Below this speed the direction of travel is noise, so the object keeps facing where it was.
constexpr float RestSpeed = 1e-4f;

// Shortens a vector without turning it: (3, 0, 4) limited to 2.5 becomes (1.5, 0, 2). Callers pass
// a limit of at least zero, so the division happens only for a length above zero.
Vector3 limited(Vector3 v, float most) {
  float length = v.magnitude();
  return length > most ? v * (most / length) : v;
}
}  // namespace

Body* Steering::body() {
  if (Body* cached = m_body.get()) return cached;
  Body* found = getComponent<Body>();
  m_body = found;
  if (!found && !m_reportedMissingBody) {
    m_reportedMissingBody = true;
    Log::error("Steering on '" + name() + "' has no Body on its game object; it does nothing.");
  }
  return found;
}

void Steering::steer(Vector3 acceleration) {
  Body* moving = body();
  if (!moving) return;
  Vector3 velocity = Body::toMovementPlane(moving->velocity() + acceleration * Time::fixedDeltaTime());
  // The cap applies to the resulting speed, so a body already moving faster than maxVelocity is
  // slowed at once.
  moving->setVelocity(limited(velocity, std::max(maxVelocity, 0.0f)));
}

// Reads m_body directly, so callers must have had a non-null answer from body() first.
Vector3 Steering::desiredVelocityChange(Vector3 desiredVelocity) const {
  // Reaching the desired velocity faster than within one step would overshoot it.
  float seconds = std::max(timeToTarget, Time::fixedDeltaTime());
  // Going from rest to speed 5 with timeToTarget 0.1 asks for 50, which maxAcceleration then cuts
  // down.
  Vector3 change = (desiredVelocity - Body::toMovementPlane(m_body->velocity())) / seconds;
  return limited(change, std::max(maxAcceleration, 0.0f));
}

Vector3 Steering::seek(Vector3 target) {
  Body* moving = body();
  if (!moving) return Vector3::zero();
  Vector3 toTarget = Body::toMovementPlane(target) - moving->planePosition();
  float distance = toTarget.magnitude();
  // Exactly on the target there is no direction to take, so the wanted velocity is zero and the
  // body brakes.
  Vector3 desired = distance > 0.0f ? toTarget * (std::max(maxVelocity, 0.0f) / distance) : Vector3::zero();
  return desiredVelocityChange(desired);
}

Vector3 Steering::arrive(Vector3 target) {
  Body* moving = body();
  if (!moving) return Vector3::zero();
  Vector3 toTarget = Body::toMovementPlane(target) - moving->planePosition();
  float distance = toTarget.magnitude();
  // The second test catches a body exactly on the target when targetRadius is zero, and keeps the
  // division by distance below valid.
  if (distance < targetRadius || distance <= 0.0f) {
    moving->setVelocity(Vector3::zero());
    return Vector3::zero();
  }
  float fullSpeed = std::max(maxVelocity, 0.0f);
  // With maxVelocity 5 and slowRadius 2, a body 1 away wants speed 2.5. A slowRadius of zero is
  // never divided by, as distance is above zero here.
  float speed = distance > slowRadius ? fullSpeed : fullSpeed * distance / slowRadius;
  return desiredVelocityChange(toTarget * (speed / distance));
}

bool Steering::isWithinTargetRadius(Vector3 target) {
  Body* moving = body();
  if (!moving) return false;
  float distance = (Body::toMovementPlane(target) - moving->planePosition()).magnitude();
  // Must stay the same test as in arrive, because PathFollower reports the path's end from it.
  return distance < targetRadius || distance <= 0.0f;
}

void Steering::faceTravelDirection() {
  Body* moving = body();
  if (!moving) return;
  Vector3 velocity = Body::toMovementPlane(moving->velocity());
  if (velocity.magnitude() < RestSpeed) return;
  // With x first, yaw is measured from +z: travel along +z gives 0 degrees, along +x 90.
  float yaw = std::atan2(velocity.x, velocity.z) * Mathf::Rad2Deg;
  transform()->setRotation(Quaternion::angleAxis(yaw, Vector3::up()));
}

}  // namespace engine
