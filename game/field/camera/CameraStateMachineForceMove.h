#pragma once

#include <functional>

#include "engine/base/Vector3.h"
#include "game/field/camera/CameraStateMachineCase.h"

// An automatic flight to a field object. The goal is where the camera looks at the target
// from `kDistance` units away along its current direction. While it flies, touch is off and
// the screen block takes every tap. A camera already within `kNearEnough` of the goal does
// not fly: touch comes back, the block goes, the mode returns to Game and the done action
// runs, all inside the call that set the mode. Otherwise the rig's focus flies it there
// (keeping its rotation; its transition time and curve set the duration) and the same
// happens when the flight ends. Without a rig the flight counts as done at once.
class CameraStateMachineForceMove : public CameraStateMachineCase {
 public:
  using CameraStateMachineCase::CameraStateMachineCase;

  static constexpr float kDistance = 50.0f;
  static constexpr float kNearEnough = 5.0f;

  // Arguments: the target position, and the done action as the second of exactly two.
  void begin(const Tamlib::StateArgs& args) override;

 private:
  void arrive(const std::function<void()>& done);
};
