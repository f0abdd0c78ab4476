#pragma once

#include "framework/core/state/StateMachine.h"

// The camera's modes as a state machine: one case object per eCameraMode, each built with
// the machine and the controller.
class CameraStateMachine : public Tamlib::StateMachine {
 public:
  // The argument: the CameraController (pointer). Without it no case is added.
  void initialize(const Tamlib::StateArgs& args) override;
};
