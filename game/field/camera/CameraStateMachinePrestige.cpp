/*
 * Saves the camera's pose and the rig's limits on begin, widens the limits for the scene, and
 * writes the saved values back on end. The camera and the rig are handled separately, so either
 * may be absent.
 */
#include "game/field/camera/CameraStateMachinePrestige.h"

#include "game/field/camera/CameraController.h"

void CameraStateMachinePrestige::begin(const Tamlib::StateArgs& args) {
  (void)args;
  if (const engine::Camera* camera = controller().mainCamera()) {
    m_cachedPos = camera->transform()->position();
    m_cachedRot = camera->transform()->rotation();
    m_cachedFOV = camera->fieldOfView();
  }
  if (engine::TouchCamera* rig = controller().touchCamera()) {
    // Both corners are read before the setters below overwrite them.
    m_cachedBoundaryMax = rig->boundaryMax();
    m_cachedBoundaryMin = rig->boundaryMin();
    rig->setBoundaryMode(engine::TouchCamera::BoundaryMode::ClampPosition);
    rig->setBoundaryMax({kBoundary, kBoundary});
    rig->setBoundaryMin({-kBoundary, -kBoundary});
  }
}

void CameraStateMachinePrestige::end() {
  if (engine::Camera* camera = controller().mainCamera()) {
    camera->transform()->setPosition(m_cachedPos);
    camera->transform()->setRotation(m_cachedRot);
    camera->setFieldOfView(m_cachedFOV);
  }
  if (engine::TouchCamera* rig = controller().touchCamera()) {
    // The boundary mode is not among the saved values: end sets Default, whatever was in force
    // before begin.
    rig->setBoundaryMode(engine::TouchCamera::BoundaryMode::Default);
    rig->setBoundaryMax(m_cachedBoundaryMax);
    rig->setBoundaryMin(m_cachedBoundaryMin);
  }
}
