/*
 * Passes the engine's frame calls to the mode machine and applies touch changes to the rig. Modes
 * are set through setCameraMode, and their cases reach the rig back through this controller's
 * accessors. Touch requests arriving as events are filtered by mode, while direct calls are not.
 */
#include "game/field/camera/CameraController.h"

#include "framework/core/events/EventManager.h"
#include "game/data/events/CameraEventArgs.h"
#include "game/data/events/EventKeys.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

}  // namespace

engine::Camera* CameraController::mainCamera() const {
  const engine::TouchCamera* rig = m_touchCamera.get();
  return rig ? rig->getComponent<engine::Camera>() : nullptr;
}

engine::VirtualCameraBrain* CameraController::brain() const {
  const engine::TouchCamera* rig = m_touchCamera.get();
  return rig ? rig->getComponent<engine::VirtualCameraBrain>() : nullptr;
}

void CameraController::awake() {
  Tamlib::Events::EventManager::AddListener(eCameraEvent::SetActiveTouch,
                                            Listener(this, &CameraController::onSetActiveTouchEvent));
  // The cases must exist before the first mode is set on the next line.
  m_state.initialize({this});
  setCameraMode(eCameraMode::Game);
}

void CameraController::onDestroy() {
  Tamlib::Events::EventManager::RemoveListener(eCameraEvent::SetActiveTouch,
                                               Listener(this, &CameraController::onSetActiveTouchEvent));
}

void CameraController::update() { m_state.update(); }

void CameraController::lateUpdate() { m_state.lateUpdate(); }

void CameraController::setCameraMode(eCameraMode mode, Tamlib::StateArgs args) {
  m_state.setCase(static_cast<int>(mode), std::move(args));
}

void CameraController::setActiveTouch(bool active) {
  // The flag is kept even when the rig's parts are absent, so isActiveTouch reports the last
  // request. ForceMove calls this method directly while it is the current mode, which is why the
  // mode check sits in the event handler.
  m_activeTouch = active;
  if (engine::TouchInputController* input = m_touchInputController.get()) input->setEnabled(active);
  if (engine::TouchCamera* rig = m_touchCamera.get()) rig->setEnabled(active);
}

void CameraController::onSetActiveTouchEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* touch = dynamic_cast<const SetActiveTouchEventArgs*>(args);
  if (!touch || cameraMode() == eCameraMode::ForceMove) return;
  setActiveTouch(touch->active());
}
