#pragma once

#include "engine/base/Mathf.h"

namespace Tamlib {

// A linear tween of a float stepped by its owner, reporting (done, value) each step.
class UpdateLerpValue {
 public:
  void initialize(float startValue, float endValue, float updateTime) {
    m_startValue = startValue;
    m_endValue = endValue;
    m_updateTime = updateTime;
    m_elapsedTime = 0.0f;
  }
  // Without a callback only the elapsed time moves.
  void update(float dt) { m_elapsedTime += dt; }
  template <class Callback>
  void update(float dt, Callback&& callback) {
    m_elapsedTime += dt;
    if (m_updateTime <= m_elapsedTime) {
      callback(true, m_endValue);
    } else {
      callback(false, m_startValue + engine::Mathf::clamp01(m_elapsedTime / m_updateTime) * (m_endValue - m_startValue));
    }
  }

 private:
  float m_updateTime = 0.0f;
  float m_elapsedTime = 0.0f;
  float m_startValue = 0.0f;
  float m_endValue = 0.0f;
};

}  // namespace Tamlib
