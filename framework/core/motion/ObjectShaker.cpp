/*
 * Shakes an object by placing it each frame at a random offset from a recorded origin. An outer
 * routine handles the delay, repeats and pauses, and awaits an inner routine for each single
 * shake. Both read the shared settings as they go, so a run during a shake changes its timing and
 * strength but not its choice between counted and endless.
 */
#include "framework/core/motion/ObjectShaker.h"

#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

void ObjectShaker::run(const Data& data) {
  m_data = data;
  // Needs the new settings in place, since they name the host and the space the origin is recorded
  // in.
  setOriPosition();
  engine::MonoBehaviour* host = m_data.host.get();
  if (!host) return;
  CoroutineHelper::startCoroutine(host, m_coShake, m_data.isLoop() ? coShakeLoop() : coShakeCount());
}

void ObjectShaker::stop() {
  engine::MonoBehaviour* host = m_data.host.get();
  if (!host) return;
  // The single shake is a routine of its own, so both must be stopped before the origin is
  // restored, or it would go on displacing the object.
  CoroutineHelper::stopCoroutine(host, m_coShake);
  CoroutineHelper::stopCoroutine(host, m_coOneShake);
  setObjectPosition(host->transform(), m_oriPosition);
}

void ObjectShaker::setOriPosition() {
  engine::MonoBehaviour* host = m_data.host.get();
  if (!host) return;
  m_oriPosition = m_data.isLocalPosition ? host->transform()->localPosition() : host->transform()->position();
}

void ObjectShaker::setObjectPosition(engine::Transform* transform, engine::Vector3 position) const {
  if (m_data.isLocalPosition) {
    transform->setLocalPosition(position);
  } else {
    transform->setPosition(position);
  }
}

float ObjectShaker::getShakeValue(float v) const { return engine::Random::range(-v, v) * m_data.shakeIntensity; }

engine::Coroutine ObjectShaker::startOneShake() {
  // coOneShake leaves its handle set when it ends, so the old one is cleared before the next
  // start.
  m_coOneShake.reset();
  CoroutineHelper::startCoroutine(m_data.host.get(), m_coOneShake, coOneShake());
  return m_coOneShake;
}

engine::Routine ObjectShaker::coShakeCount() {
  if (m_data.startDelay > 0.0f) co_await engine::waitSeconds(m_data.startDelay);
  for (int i = 0; i < m_data.count; ++i) {
    co_await startOneShake();
    // The pause also follows the last shake, and the object rests at its last offset meanwhile.
    // Three shakes of 0.5 with pauses of 0.2 take about 2.1 seconds before the origin is restored.
    co_await engine::waitSeconds(m_data.countInterval);
  }
  if (engine::MonoBehaviour* host = m_data.host.get()) setObjectPosition(host->transform(), m_oriPosition);
  m_coShake.reset();
}

engine::Routine ObjectShaker::coShakeLoop() {
  if (m_data.startDelay > 0.0f) co_await engine::waitSeconds(m_data.startDelay);
  while (true) {
    co_await startOneShake();
    co_await engine::waitSeconds(m_data.countInterval);
  }
}

engine::Routine ObjectShaker::coOneShake() {
  float elapsed = 0.0f;
  while (elapsed < m_data.shakeTime) {
    // Time is added before the offset is applied: with 0.1 second frames and a shakeTime of 0.25,
    // three offsets are shown.
    elapsed += engine::Time::deltaTime();
    // Looked up every frame because the host may be destroyed while the routine waits.
    engine::MonoBehaviour* host = m_data.host.get();
    if (!host) co_return;
    engine::Vector3 offset{getShakeValue(m_data.shakeDir.x), getShakeValue(m_data.shakeDir.y),
                           getShakeValue(m_data.shakeDir.z)};
    // Offsets start from the origin, not the current position, so the object doesn't drift.
    setObjectPosition(host->transform(), m_oriPosition + offset);
    co_await engine::nextFrame();
  }
}

}  // namespace Tamlib
