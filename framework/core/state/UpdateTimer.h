#pragma once

namespace Tamlib {

// A repeating interval timer stepped by its owner with each frame's delta time.
class UpdateTimer {
 public:
  // With `immediately` the next update fires at once.
  void initialize(float updateTime, bool immediately) {
    m_updateTime = updateTime;
    m_elapsedTime = immediately ? updateTime : 0.0f;
  }
  void clearElapsedTime() { m_elapsedTime = 0.0f; }
  // True when the interval has passed; the time beyond it is dropped, not carried over.
  bool update(float dt) {
    m_elapsedTime += dt;
    if (m_updateTime <= m_elapsedTime) {
      m_elapsedTime = 0.0f;
      return true;
    }
    return false;
  }

 private:
  float m_updateTime = 0.0f;
  float m_elapsedTime = 0.0f;
};

}  // namespace Tamlib
