#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/VirtualCamera.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Camera.h"

namespace engine {

// Drives the camera it sits on (the main camera) from the virtual cameras. In each late
// update it makes the highest-priority counting VirtualCamera live (among equals the one
// activated last). When the live camera changes to another one, the brain blends from the
// pose the camera has at that moment (a blend under way included) to the new live camera
// over defaultBlendTime seconds of scaled time, eased by blendCurve (progress 0 to 1 over
// 0 to 1), and raises the new camera's wentLive; afterwards it follows the live camera's
// pose and field of view each frame. With no counting camera nothing is live and the brain
// leaves the camera where it is, for whoever else moves it (the touch rig).
class VirtualCameraBrain : public MonoBehaviour {
 public:
  // Seconds; 0 cuts at once. Negative values are taken as 0.
  float defaultBlendTime() const { return m_defaultBlendTime; }
  void setDefaultBlendTime(float seconds) { m_defaultBlendTime = seconds > 0.0f ? seconds : 0.0f; }
  // Ease in and out by default.
  const AnimationCurve& blendCurve() const { return m_blendCurve; }
  void setBlendCurve(AnimationCurve curve) { m_blendCurve = std::move(curve); }

  // The live virtual camera, or none.
  VirtualCamera* activeVirtualCamera() const { return m_live.get(); }
  // True from the late update in which a camera went live with a blend until the late
  // update in which that blend reaches its end (or nothing is live any more).
  bool isBlending() const { return m_blending; }

  void lateUpdate() override;

 private:
  void apply(VirtualCamera& live);
  // The Camera on this object (looked up once, again only if it goes away).
  Camera* ownCamera();

  float m_defaultBlendTime = 2.0f;
  AnimationCurve m_blendCurve = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Ref<Camera> m_camera;
  Ref<VirtualCamera> m_live;
  bool m_blending = false;
  double m_blendStart = 0.0;
  float m_blendTime = 0.0f;
  Vector3 m_fromPosition;
  Quaternion m_fromRotation;
  float m_fromFieldOfView = 60.0f;
};

}  // namespace engine
