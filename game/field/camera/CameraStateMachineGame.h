#pragma once

#include "game/field/camera/CameraStateMachineCase.h"

// The free touch camera: the rig moves the camera; the mode itself does nothing.
class CameraStateMachineGame : public CameraStateMachineCase {
 public:
  using CameraStateMachineCase::CameraStateMachineCase;
};
