/*
 * Switches the default virtual camera on for the mode's duration, posing it first when asked.
 */
#include "game/field/camera/CameraStateMachineCinematic.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"
#include "game/field/camera/CameraController.h"

void CameraStateMachineCinematic::begin(const Tamlib::StateArgs& args) {
  engine::VirtualCamera* vcam = controller().defaultVcam();
  if (!vcam) return;
  if (args.size() == 2) {
    const auto* position = argument<engine::Vector3>(args, 0);
    const auto* rotation = argument<engine::Quaternion>(args, 1);
    // Both or neither: if one of the two has another type, the old pose stays whole.
    if (position && rotation) {
      vcam->transform()->setPosition(*position);
      vcam->transform()->setRotation(*rotation);
    }
  }
  // Activated only after posing, so the shot starts from the new pose.
  vcam->gameObject()->setActive(true);
}

void CameraStateMachineCinematic::end() {
  if (engine::VirtualCamera* vcam = controller().defaultVcam()) vcam->gameObject()->setActive(false);
}
