#pragma once

#include "engine/motion/FocusCamera.h"
#include "engine/motion/TouchCamera.h"
#include "engine/motion/TouchInputController.h"
#include "engine/motion/VirtualCamera.h"
#include "engine/motion/VirtualCameraBrain.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Camera.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "framework/core/state/StateFunction.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/field/camera/CameraStateMachine.h"

// The harbour's camera: a state machine of six modes over the touch rig (the main camera
// with its touch input, touch camera and focus components and the virtual-camera brain) and
// the default virtual camera, which is inactive outside Cinematic and the view-point modes.
//
// It wakes in Game, listening for the camera event SetActiveTouch, which turns touch on or
// off except during a ForceMove flight (windows opening or closing meanwhile must not give
// the player control early; the flight gives it back when it ends). Each frame it steps the
// mode's update, and its late update after the other behaviours' updates. Without a rig
// nothing moves: the modes switch and touch keeps its flag.
class CameraController : public Tamlib::DisposableBehaviour {
 public:
  // The editor's values.
  void setDefaultVcam(engine::VirtualCamera* vcam) { m_defaultVcam = vcam; }
  void setTouchInputController(engine::TouchInputController* input) { m_touchInputController = input; }
  void setTouchCamera(engine::TouchCamera* camera) { m_touchCamera = camera; }
  void setFocusCamera(engine::FocusCamera* focus) { m_focusCamera = focus; }

  eCameraMode cameraMode() const { return static_cast<eCameraMode>(m_state.curType()); }
  engine::VirtualCamera* defaultVcam() const { return m_defaultVcam.get(); }
  engine::TouchInputController* touchInputController() const { return m_touchInputController.get(); }
  engine::TouchCamera* touchCamera() const { return m_touchCamera.get(); }
  engine::FocusCamera* focusCamera() const { return m_focusCamera.get(); }
  // The rig's camera (the one on the touch camera's object) and its brain; none without a rig.
  engine::Camera* mainCamera() const;
  engine::VirtualCameraBrain* brain() const;

  // Ends the current mode and begins `mode` with its arguments: Cinematic a position
  // (Vector3) and a rotation (Quaternion), or none; ForceMove a target position (Vector3)
  // and optionally a done action (std::function<void()>); ViewPointStart and ViewPointEnd
  // the view point's camera (engine::VirtualCamera*); Game and Prestige none.
  void setCameraMode(eCameraMode mode, Tamlib::StateArgs args = {});

  bool isActiveTouch() const { return m_activeTouch; }
  // Enables or disables the rig's touch input and touch camera together.
  void setActiveTouch(bool active);
  void onSetActiveTouchEvent(Tamlib::Events::BaseEventArgs* args);

  void awake() override;
  void update() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  engine::Ref<engine::VirtualCamera> m_defaultVcam;
  engine::Ref<engine::TouchInputController> m_touchInputController;
  engine::Ref<engine::TouchCamera> m_touchCamera;
  engine::Ref<engine::FocusCamera> m_focusCamera;
  CameraStateMachine m_state;
  bool m_activeTouch = true;
};
