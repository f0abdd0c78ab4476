/*
 * Moves its own object and camera to the chosen virtual camera late in each frame, blending from
 * the old pose when the choice changes.
 */
#include "engine/motion/VirtualCameraBrain.h"

#include "engine/base/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Camera.h"

namespace engine {

void VirtualCameraBrain::lateUpdate() {
  VirtualCamera* best = VirtualCamera::highestPriority();
  if (best != m_live.get()) {
    VirtualCamera* previous = m_live.get();
    m_live = best;
    m_blending = false;
    // With no camera counting, the last pose is kept and no event is raised.
    if (!best) return;
    if (m_defaultBlendTime > 0.0f) {
      const Camera* camera = ownCamera();
      m_blending = true;
      m_blendStart = Time::timeAsDouble();
      m_blendTime = m_defaultBlendTime;
      // Starts from the pose shown now, so a switch in the middle of a blend does not jump.
      m_fromPosition = transform()->position();
      m_fromRotation = transform()->rotation();
      m_fromFieldOfView = camera ? camera->fieldOfView() : best->fieldOfView();
    }
    apply(*best);
    best->wentLive()(best, previous);
    return;
  }
  if (best) apply(*best);
}

void VirtualCameraBrain::apply(VirtualCamera& live) {
  Vector3 position = live.transform()->position();
  Quaternion rotation = live.transform()->rotation();
  float fieldOfView = live.fieldOfView();
  if (m_blending) {
    // Started at 10 with a blend time of 2, at 10.5 this is 0.25. Blending is only switched on
    // with a positive time, so the divisor is not 0.
    const float t = static_cast<float>((Time::timeAsDouble() - m_blendStart) / m_blendTime);
    if (t >= 1.0f) {
      m_blending = false;
    } else {
      const float eased = m_blendCurve.evaluate(t);
      // The live pose is read anew each frame, so the blend follows a moving shot.
      position = Vector3::lerpUnclamped(m_fromPosition, position, eased);
      rotation = Quaternion::slerp(m_fromRotation, rotation, eased);
      fieldOfView = Mathf::lerpUnclamped(m_fromFieldOfView, fieldOfView, eased);
    }
  }
  transform()->setPosition(position);
  transform()->setRotation(rotation);
  if (Camera* camera = ownCamera()) camera->setFieldOfView(fieldOfView);
}

Camera* VirtualCameraBrain::ownCamera() {
  if (!m_camera) m_camera = getComponent<Camera>();
  return m_camera.get();
}

}  // namespace engine
