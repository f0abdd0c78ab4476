#pragma once

#include "game/field/camera/CameraStateMachineCase.h"

// A fixed shot for a cut scene: the default virtual camera is activated, so the camera cuts
// or blends to it. Given exactly two arguments (a position and a rotation) the default
// camera takes that pose first; otherwise it is activated where it stands. Ending the mode
// deactivates it.
class CameraStateMachineCinematic : public CameraStateMachineCase {
 public:
  using CameraStateMachineCase::CameraStateMachineCase;

  void begin(const Tamlib::StateArgs& args) override;
  void end() override;
};
