#pragma once

#include "engine/motion/VirtualCamera.h"
#include "engine/objects/Ref.h"
#include "game/field/camera/CameraStateMachineCase.h"

// The blend into a view point, staged over frames so that it starts from where the player
// was looking. On begin: touch off, screen block on, the default virtual camera takes the
// main camera's pose. Then, one step a frame: the default camera is activated (it now holds
// the player's view); the view point's camera is activated and its going live awaited; once
// it is live and the brain no longer blends, the screen block goes. The mode stays, with
// touch off, until the view point is left (ViewPointEnd).
class CameraStateMachineViewPointStart : public CameraStateMachineCase {
 public:
  using CameraStateMachineCase::CameraStateMachineCase;

  engine::VirtualCamera* viewPointCam() const { return m_viewPointCam.get(); }
  bool blendEnabled() const { return m_blendEnabled; }

  // Argument: the view point's camera.
  void begin(const Tamlib::StateArgs& args) override;
  void update() override;
  void end() override;

 private:
  void onWentLive(engine::VirtualCamera* live, engine::VirtualCamera* previous);
  void stopListening();

  engine::Ref<engine::VirtualCamera> m_viewPointCam;
  bool m_blendEnabled = false;
};
