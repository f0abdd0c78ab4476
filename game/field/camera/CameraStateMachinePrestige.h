#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "game/field/camera/CameraStateMachineCase.h"

// The prestige cut scene's camera: on begin it keeps the main camera's pose and field of
// view and the rig's pan boundary, and opens the boundary (clamping the camera's own
// position within -3000..3000 on both axes); on end it puts all of it back exactly.
class CameraStateMachinePrestige : public CameraStateMachineCase {
 public:
  using CameraStateMachineCase::CameraStateMachineCase;

  static constexpr float kBoundary = 3000.0f;

  void begin(const Tamlib::StateArgs& args) override;
  void end() override;

 private:
  engine::Vector3 m_cachedPos;
  engine::Quaternion m_cachedRot;
  float m_cachedFOV = 60.0f;
  engine::Vector2 m_cachedBoundaryMax;
  engine::Vector2 m_cachedBoundaryMin;
};
