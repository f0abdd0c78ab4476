/*
 * Turns a body's position into a distance along a path, aims a little further on, and has Steering
 * compute the acceleration towards that aim. Progress, path version and the end flag carry over
 * between calls, so getSteering has to run before isAtEndOfPath can answer for a path.
 */
#include "engine/motion/PathFollower.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/motion/Body.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

Steering* PathFollower::steering() {
  // While nothing is found the lookup repeats on each call, so a Steering added later is picked
  // up; the error is logged once.
  if (Steering* cached = m_steering.get()) return cached;
  Steering* found = getComponent<Steering>();
  m_steering = found;
  if (!found && !m_reportedMissingSteering) {
    m_reportedMissingSteering = true;
    Log::error("PathFollower on '" + name() + "' has no Steering on its game object; it does nothing.");
  }
  return found;
}

Vector3 PathFollower::getSteering(const LinePath& path) {
  Steering* steer = steering();
  Body* body = steer ? steer->body() : nullptr;
  if (!body) return Vector3::zero();
  Vector3 at = body->position();
  if (path.empty()) {
    // Forgetting the progress makes the next path with nodes start from a fresh projection.
    m_following = false;
    m_atEnd = false;
    return steer->arrive(at);
  }
  float ahead = std::max(lookAhead, 0.0f);
  if (!m_following || path.version() != m_pathVersion) {
    m_following = true;
    m_pathVersion = path.version();
    m_progress = *path.project(at);
  } else {
    // The body's point cannot have moved further than one step's travel beyond the aim.
    float speed = std::max(steer->maxVelocity, body->velocity().magnitude());
    // With lookAhead 0.5, speed 5 and a step of 0.02 s, reach is 0.6: from progress 3 only the
    // stretch 3 to 3.6 is searched.
    float reach = ahead + speed * Time::fixedDeltaTime();
    m_progress = *path.project(at, m_progress, m_progress + reach);
  }
  float aim = m_progress + ahead;
  // On a path 10 long with lookAhead 0.5, seeking gives way to arriving once progress reaches 9.5.
  if (aim < path.length()) {
    m_atEnd = false;
    return steer->seek(path.positionAt(aim));
  }
  Vector3 end = path.endNode();
  m_atEnd = steer->isWithinTargetRadius(end);
  return steer->arrive(end);
}

bool PathFollower::isAtEndOfPath(const LinePath& path) const {
  return m_following && m_atEnd && path.version() == m_pathVersion;
}

}  // namespace engine
