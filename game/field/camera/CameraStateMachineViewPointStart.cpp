/*
 * Steps the camera to a view point without a step counter: each update looks at which camera
 * objects are active, does the first thing still missing and returns, so the two activations fall
 * in different updates. m_blendEnabled links the went-live callback, which sets it, with update,
 * which clears it as it lifts the screen block. The listener is added with the second activation
 * and removed in end.
 */
#include "game/field/camera/CameraStateMachineViewPointStart.h"

#include "engine/objects/GameObject.h"
#include "game/data/ports/FieldScreens.h"
#include "game/field/camera/CameraController.h"

namespace {

using WentLive = engine::Delegate<void(engine::VirtualCamera*, engine::VirtualCamera*)>;

}  // namespace

void CameraStateMachineViewPointStart::begin(const Tamlib::StateArgs& args) {
  engine::VirtualCamera* const* vcam = argument<engine::VirtualCamera*>(args, 0);
  m_viewPointCam = vcam ? *vcam : nullptr;
  m_blendEnabled = false;
  controller().setActiveTouch(false);
  FieldScreens::current().setActiveScreenBlock(true);
  engine::VirtualCamera* defaultVcam = controller().defaultVcam();
  const engine::Camera* camera = controller().mainCamera();
  if (defaultVcam && camera) {
    defaultVcam->transform()->setPosition(camera->transform()->position());
    defaultVcam->transform()->setRotation(camera->transform()->rotation());
  }
}

void CameraStateMachineViewPointStart::update() {
  engine::VirtualCamera* defaultVcam = controller().defaultVcam();
  engine::VirtualCamera* viewPoint = m_viewPointCam.get();
  if (defaultVcam && !defaultVcam->gameObject()->activeSelf()) {
    defaultVcam->gameObject()->setActive(true);
    return;
  }
  if (viewPoint && !viewPoint->gameObject()->activeSelf()) {
    // Subscribed before activation, so a camera that goes live inside setActive is still heard.
    viewPoint->wentLive().add(WentLive(this, &CameraStateMachineViewPointStart::onWentLive));
    viewPoint->gameObject()->setActive(true);
    return;
  }
  const engine::VirtualCameraBrain* brain = controller().brain();
  // Before the camera goes live the brain may be idle too; the flag keeps that from lifting the
  // block early. A missing brain counts as not blending.
  if (m_blendEnabled && !(brain && brain->isBlending())) {
    m_blendEnabled = false;
    FieldScreens::current().setActiveScreenBlock(false);
  }
}

void CameraStateMachineViewPointStart::end() { stopListening(); }

void CameraStateMachineViewPointStart::onWentLive(engine::VirtualCamera* live, engine::VirtualCamera* previous) {
  (void)live, (void)previous;
  m_blendEnabled = true;
}

void CameraStateMachineViewPointStart::stopListening() {
  if (engine::VirtualCamera* viewPoint = m_viewPointCam.get()) {
    viewPoint->wentLive().remove(WentLive(this, &CameraStateMachineViewPointStart::onWentLive));
  }
}
