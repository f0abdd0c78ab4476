#pragma once

#include "engine/objects/MonoBehaviour.h"

// On a camera object: when created, makes that camera the render camera of the window
// manager's root canvas.
class AutoAttachRenderCameraToCanvas : public engine::MonoBehaviour {
 public:
  void awake() override;
};
