#pragma once

#include "engine/motion/VirtualCamera.h"
#include "engine/objects/Ref.h"
#include "game/field/camera/CameraStateMachineCase.h"

// The blend back from a view point. On begin the view point's camera is deactivated, so the
// default virtual camera (still at the pose the player had when the view began) goes live
// again and the camera blends back to it, under the screen block. Once it is live and the
// brain no longer blends, the block goes and the mode returns to Game; ending the mode turns
// touch on and deactivates the default camera, leaving the main camera where the blend left
// it for the touch rig.
class CameraStateMachineViewPointEnd : public CameraStateMachineCase {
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

  engine::Ref<engine::VirtualCamera> m_viewPointCam;
  bool m_blendEnabled = false;
};
