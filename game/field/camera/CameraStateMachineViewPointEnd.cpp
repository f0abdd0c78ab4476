/*
 * Waits in two stages for the return blend: first for the default camera's went-live signal, then
 * for the brain to stop blending. The signal only sets a flag, and update does the switch to Game,
 * which brings on end for the clean-up.
 */
#include "game/field/camera/CameraStateMachineViewPointEnd.h"

#include "engine/objects/GameObject.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/data/ports/FieldScreens.h"
#include "game/field/camera/CameraController.h"

namespace {

using WentLive = engine::Delegate<void(engine::VirtualCamera*, engine::VirtualCamera*)>;

}  // namespace

void CameraStateMachineViewPointEnd::begin(const Tamlib::StateArgs& args) {
  engine::VirtualCamera* const* vcam = argument<engine::VirtualCamera*>(args, 0);
  m_viewPointCam = vcam ? *vcam : nullptr;
  m_blendEnabled = false;
  if (engine::VirtualCamera* viewPoint = m_viewPointCam.get()) viewPoint->gameObject()->setActive(false);
  FieldScreens::current().setActiveScreenBlock(true);
  if (engine::VirtualCamera* defaultVcam = controller().defaultVcam()) {
    defaultVcam->wentLive().add(WentLive(this, &CameraStateMachineViewPointEnd::onWentLive));
  }
}

void CameraStateMachineViewPointEnd::update() {
  const engine::VirtualCameraBrain* brain = controller().brain();
  // The flag matters because the brain may not be blending yet before the default camera goes
  // live, and the mode would then finish too early. Without a brain, the first update after the
  // signal finishes it.
  if (!m_blendEnabled || (brain && brain->isBlending())) return;
  m_blendEnabled = false;
  FieldScreens::current().setActiveScreenBlock(false);
  setCase(static_cast<int>(eCameraMode::Game));
}

void CameraStateMachineViewPointEnd::end() {
  controller().setActiveTouch(true);
  if (engine::VirtualCamera* defaultVcam = controller().defaultVcam()) {
    defaultVcam->gameObject()->setActive(false);
    // Removed with a delegate to the same object and method as the one added in begin, so repeated
    // returns do not pile up listeners.
    defaultVcam->wentLive().remove(WentLive(this, &CameraStateMachineViewPointEnd::onWentLive));
  }
}

void CameraStateMachineViewPointEnd::onWentLive(engine::VirtualCamera* live, engine::VirtualCamera* previous) {
  (void)live, (void)previous;
  m_blendEnabled = true;
}
