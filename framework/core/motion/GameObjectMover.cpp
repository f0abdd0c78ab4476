/*
 * Moves a transform to a point at constant speed while turning it to face the way it goes. move
 * cancels what is running and starts coMove, which in turn starts coForward through forward, so
 * position and rotation advance in two separate coroutines. m_coMove and m_coForward hold their
 * handles; each routine clears its own at its natural end, and the stop methods cancel through
 * them.
 */
#include "framework/core/motion/GameObjectMover.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/runtime/Time.h"
#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

namespace {

// Spherical interpolation of two directions: the angle and the length move evenly.
engine::Vector3 slerp(engine::Vector3 from, engine::Vector3 to, float t) {
  float fromLength = from.magnitude(), toLength = to.magnitude();
  // A vector of almost no length has no direction to turn from or to, so the blend is straight.
  if (fromLength < 1e-6f || toLength < 1e-6f) return engine::Vector3::lerp(from, to, t);
  engine::Vector3 a = from / fromLength, b = to / toLength;
  float cosine = std::clamp(engine::Vector3::dot(a, b), -1.0f, 1.0f);
  float angle = std::acos(cosine);
  float length = fromLength + (toLength - fromLength) * t;
  // For almost equal directions the axis below would come close to zero length and could not be
  // normalized reliably.
  if (angle < 1e-5f) return engine::Vector3::lerp(a, b, t).normalized() * length;
  engine::Vector3 axis = b - a * cosine;  // b's part at right angles to a
  // For a = (1, 0, 0) and b = (-1, 0, 0) the cosine is -1 and the axis cancels to zero.
  if (axis.sqrMagnitude() < 1e-12f) {
    // Opposite directions: turn about any axis at right angles to a.
    axis = engine::Vector3::cross(a, std::abs(a.y) < 0.99f ? engine::Vector3::up() : engine::Vector3::right());
  }
  axis = axis.normalized();
  float turned = angle * t;
  // a and axis are at right angles and of length 1, so this is a point on the unit circle through
  // both: from (1, 0, 0) to (0, 0, 1), t = 0.5 gives 45 degrees.
  return (a * std::cos(turned) + axis * std::sin(turned)) * length;
}

void writePosition(engine::Transform* target, engine::Vector3 position, bool isLocal) {
  if (isLocal) {
    target->setLocalPosition(position);
  } else {
    target->setPosition(position);
  }
}

}  // namespace

void GameObjectMover::move(engine::MonoBehaviour* host, engine::Transform* target, engine::Vector3 destPosition,
                           float moveV, bool isLocal, Callback callback) {
  // Without this an earlier move would go on writing positions to the same target.
  stop(host);
  CoroutineHelper::startCoroutine(host, m_coMove, coMove(host, target, destPosition, moveV, isLocal, std::move(callback)));
}

void GameObjectMover::forward(engine::MonoBehaviour* host, engine::Transform* target, engine::Vector3 destDir,
                              float moveTime) {
  // Only the turn is replaced; a running move continues.
  stopForward(host);
  CoroutineHelper::startCoroutine(host, m_coForward, coForward(target, destDir, moveTime, 1.0f));
}

void GameObjectMover::stop(engine::MonoBehaviour* host) {
  stopMove(host);
  stopForward(host);
}

void GameObjectMover::stopMove(engine::MonoBehaviour* host) { CoroutineHelper::stopCoroutine(host, m_coMove); }

void GameObjectMover::stopForward(engine::MonoBehaviour* host) { CoroutineHelper::stopCoroutine(host, m_coForward); }

engine::Routine GameObjectMover::coMove(engine::MonoBehaviour* host, engine::Transform* target,
                                        engine::Vector3 destPosition, float moveV, bool isLocal, Callback callback) {
  engine::Vector3 current = isLocal ? target->localPosition() : target->position();
  engine::Vector3 direction = destPosition - current;
  float length = direction.magnitude();
  direction = length > 1e-5f ? direction / length : engine::Vector3::zero();
  // The travel time limits the turn: 10 units at speed 5 allow it at most 2 seconds.
  forward(host, target, direction, length / moveV);
  float covered = 0.0f;
  while (covered < length) {
    // The last step is cut to the rest so the target does not overshoot: length 1, speed 4 and
    // frames of 0.1 s give steps of 0.4, 0.4 and 0.2.
    float step = std::min(moveV * engine::Time::deltaTime(), length - covered);
    covered += step;
    current += direction * step;
    writePosition(target, current, isLocal);
    if (callback) callback(false);
    co_await engine::nextFrame();
  }
  // Writing the destination itself removes the rounding error summed up over the steps. With a
  // length of 0 the loop is skipped and the callback runs once, with true.
  writePosition(target, destPosition, isLocal);
  // Cleared before the callback, because the callback may start another move, whose new handle a
  // later reset would wipe.
  m_coMove.reset();
  if (callback) callback(true);
}

engine::Routine GameObjectMover::coForward(engine::Transform* target, engine::Vector3 destDir, float moveTime,
                                           float maxRotationTime) {
  engine::Vector3 startDir = target->forward();
  // For directions of length 1 the time grows with the turn: none when already aligned, half of
  // maxRotationTime at a right angle, all of it for a reversal.
  float rotationTime = maxRotationTime * (1.0f - engine::Vector3::dot(startDir, destDir)) / 2.0f;
  if (rotationTime > moveTime) rotationTime = moveTime;
  float elapsed = 0.0f;
  while (elapsed < rotationTime) {
    // The cap makes the last fraction exactly 1. The loop is entered only for a rotationTime above
    // 0, so the division below is defined.
    elapsed = std::min(elapsed + engine::Time::deltaTime(), rotationTime);
    target->setRotation(engine::Quaternion::lookRotation(slerp(startDir, destDir, elapsed / rotationTime)));
    co_await engine::nextFrame();
  }
  target->setRotation(engine::Quaternion::lookRotation(destDir));
  m_coForward.reset();
}

}  // namespace Tamlib
