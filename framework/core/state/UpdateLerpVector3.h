/*
 * Interpolates a vector from accumulated time, so the result depends on the total elapsed and not
 * on the earlier values. Call initialize first, and again to restart.
 */
#pragma once

#include "engine/base/Mathf.h"
#include "engine/base/Vector3.h"

namespace Tamlib {

// A linear tween of a 3-vector stepped by its owner, reporting (done, value) each step.
class UpdateLerpVector3 {
 public:
  void initialize(engine::Vector3 startValue, engine::Vector3 endValue, float updateTime) {
    m_startValue = startValue;
    m_endValue = endValue;
    m_updateTime = updateTime;
    m_elapsedTime = 0.0f;
  }
  void update(float dt) { m_elapsedTime += dt; }
  template <class Callback>
  void update(float dt, Callback&& callback) {
    m_elapsedTime += dt;
    // Checked before dividing, so an updateTime of zero finishes on the first step. Later calls
    // keep reporting done with the exact end value.
    if (m_updateTime <= m_elapsedTime) {
      callback(true, m_endValue);
      return;
    }
    // From x 0 to 10 over 2 seconds, 0.5 elapsed gives t 0.25 and x 2.5.
    float t = engine::Mathf::clamp01(m_elapsedTime / m_updateTime);
    callback(false, engine::Vector3(m_startValue.x + t * (m_endValue.x - m_startValue.x),
                                    m_startValue.y + t * (m_endValue.y - m_startValue.y),
                                    m_startValue.z + t * (m_endValue.z - m_startValue.z)));
  }

 private:
  float m_updateTime = 0.0f;
  float m_elapsedTime = 0.0f;
  engine::Vector3 m_startValue;
  engine::Vector3 m_endValue;
};

}  // namespace Tamlib
