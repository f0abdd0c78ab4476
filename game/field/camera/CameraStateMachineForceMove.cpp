/*
 * Locks input, sends the focus component towards the target, and leaves every finished path
 * through arrive, which undoes the lock.
 */
#include "game/field/camera/CameraStateMachineForceMove.h"

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/data/ports/FieldScreens.h"
#include "game/field/camera/CameraController.h"

void CameraStateMachineForceMove::begin(const Tamlib::StateArgs& args) {
  const auto* target = argument<engine::Vector3>(args, 0);
  const auto* doneArgument = args.size() == 2 ? argument<std::function<void()>>(args, 1) : nullptr;
  // Copied, because a flight ends after this call has returned and the callback must still hold
  // the action.
  const std::function<void()> done = doneArgument ? *doneArgument : nullptr;

  engine::Camera* camera = controller().mainCamera();
  engine::FocusCamera* focus = controller().focusCamera();
  controller().setActiveTouch(false);
  FieldScreens::current().setActiveScreenBlock(true);
  if (!target) engine::Log::error("CameraStateMachineForceMove: the mode needs a target position");
  if (!target || !camera || !focus) {
    arrive(done);
    return;
  }

  const engine::Transform& pose = *camera->transform();
  // Backs off from the target along the view. A camera looking straight at it from 52 units is 2
  // from the goal and arrives at once; from 60 units it is 10 away and flies.
  const engine::Vector3 goal = *target - pose.forward() * kDistance;
  if (engine::Vector3::distance(pose.position(), goal) < kNearEnough) {
    arrive(done);
    return;
  }
  focus->focusOnTarget(*target, pose.rotation(), kDistance, [this, done] { arrive(done); });
}

void CameraStateMachineForceMove::arrive(const std::function<void()>& done) {
  controller().setActiveTouch(true);
  FieldScreens::current().setActiveScreenBlock(false);
  setCase(static_cast<int>(eCameraMode::Game));
  // Runs last, with the mode already Game, so the action may set another mode without it being
  // overwritten here.
  if (done) done();
}
