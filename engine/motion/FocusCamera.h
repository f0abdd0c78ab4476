#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/objects/MonoBehaviour.h"

namespace engine {

// The touch rig's flight to a target: moves its object (the camera) from the pose it has
// when asked to the pose that looks at the target with the given rotation from `zoom` units
// away (position = target - (rotation * forward) * zoom), over transitionDuration seconds of
// scaled time, eased by transitionCurve (progress 0 to 1 over 0 to 1). The flight sets the
// camera's pose in each update; in its last one the pose is exactly the goal, and then the
// completion callback runs. A new focus replaces one under way, whose callback then never
// runs; a duration of 0 reaches the goal and runs the callback inside the call. While the
// component is disabled or its object inactive the flight waits. It ignores the touch
// camera's zoom limits and boundary.
class FocusCamera : public MonoBehaviour {
 public:
  // Seconds; 1 by default. Negative values are taken as 0.
  float transitionDuration() const { return m_duration; }
  void setTransitionDuration(float seconds) { m_duration = seconds > 0.0f ? seconds : 0.0f; }
  // Ease in and out by default.
  const AnimationCurve& transitionCurve() const { return m_curve; }
  void setTransitionCurve(AnimationCurve curve) { m_curve = std::move(curve); }

  void focusOnTarget(Vector3 target, Quaternion rotation, float zoom, std::function<void()> onDone = {});
  bool isFocusing() const { return m_focusing; }

  void update() override;

 private:
  void finish();

  float m_duration = 1.0f;
  AnimationCurve m_curve = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
  bool m_focusing = false;
  double m_elapsed = 0.0;
  std::int64_t m_startFrame = -1;
  Vector3 m_fromPosition;
  Quaternion m_fromRotation;
  Vector3 m_goalPosition;
  Quaternion m_goalRotation;
  std::function<void()> m_onDone;
};

}  // namespace engine
