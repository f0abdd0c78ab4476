/*
 * Fills the mode machine with one case per camera mode, after checking that the argument really
 * carries a controller. Each case gets this machine, to switch modes itself, and the controller,
 * to reach the cameras and touch.
 */
#include "game/field/camera/CameraStateMachine.h"

#include <any>
#include <memory>

#include "engine/base/Log.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/field/camera/CameraController.h"
#include "game/field/camera/CameraStateMachineCinematic.h"
#include "game/field/camera/CameraStateMachineForceMove.h"
#include "game/field/camera/CameraStateMachineGame.h"
#include "game/field/camera/CameraStateMachinePrestige.h"
#include "game/field/camera/CameraStateMachineViewPointEnd.h"
#include "game/field/camera/CameraStateMachineViewPointStart.h"

void CameraStateMachine::initialize(const Tamlib::StateArgs& args) {
  StateMachine::initialize(args);
  // The pointer form of any_cast gives null on another type instead of throwing, and it matches
  // the type exactly: the argument must be stored as CameraController*, not as a base pointer. A
  // stored null pointer is refused as well.
  CameraController* const* controller = args.empty() ? nullptr : std::any_cast<CameraController*>(&args.front());
  if (!controller || !*controller) {
    engine::Log::error("CameraStateMachine: initialize needs the camera controller");
    return;
  }
  CameraController& owner = **controller;
  // The keys are the enum values cast to int, the same cast that setCameraMode and the cases use
  // to switch.
  addCase(static_cast<int>(eCameraMode::Game), std::make_unique<CameraStateMachineGame>(*this, owner));
  addCase(static_cast<int>(eCameraMode::Cinematic), std::make_unique<CameraStateMachineCinematic>(*this, owner));
  addCase(static_cast<int>(eCameraMode::Prestige), std::make_unique<CameraStateMachinePrestige>(*this, owner));
  addCase(static_cast<int>(eCameraMode::ForceMove), std::make_unique<CameraStateMachineForceMove>(*this, owner));
  addCase(static_cast<int>(eCameraMode::ViewPointStart),
          std::make_unique<CameraStateMachineViewPointStart>(*this, owner));
  addCase(static_cast<int>(eCameraMode::ViewPointEnd), std::make_unique<CameraStateMachineViewPointEnd>(*this, owner));
}
