#include "engine/motion/FocusCamera.h"

#include "engine/runtime/Time.h"

namespace engine {

void FocusCamera::focusOnTarget(Vector3 target, Quaternion rotation, float zoom, std::function<void()> onDone) {
  m_focusing = true;
  m_elapsed = 0.0;
  // The flight starts moving in the next frame's update, whatever the order of updates.
  m_startFrame = Time::frameCount();
  m_fromPosition = transform()->position();
  m_fromRotation = transform()->rotation();
  m_goalRotation = rotation.normalized();
  m_goalPosition = target - (m_goalRotation * Vector3::forward()) * zoom;
  m_onDone = std::move(onDone);
  if (m_duration <= 0.0f) finish();
}

void FocusCamera::update() {
  if (!m_focusing || m_startFrame == Time::frameCount()) return;
  m_elapsed += Time::deltaTime();
  const float t = static_cast<float>(m_elapsed / m_duration);
  if (t >= 1.0f) {
    finish();
    return;
  }
  const float eased = m_curve.evaluate(t);
  transform()->setPosition(Vector3::lerpUnclamped(m_fromPosition, m_goalPosition, eased));
  transform()->setRotation(Quaternion::slerp(m_fromRotation, m_goalRotation, eased));
}

void FocusCamera::finish() {
  m_focusing = false;
  transform()->setPosition(m_goalPosition);
  transform()->setRotation(m_goalRotation);
  // Taken out first: the callback may start the next flight.
  std::function<void()> done = std::move(m_onDone);
  m_onDone = nullptr;
  if (done) done();
}

}  // namespace engine
