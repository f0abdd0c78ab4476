#pragma once

#include <algorithm>

#include "engine/runtime/Time.h"
#include "framework/core/singletons/NonMonoSingleton.h"

namespace Tamlib {

// The engine clock with a pause: pausing saves the time scale and sets it to 0, resuming
// gives it back; while paused, writes of the time scale are ignored.
template <class T>
class TimeManager : public NonMonoSingleton<T> {
 public:
  float time() const { return engine::Time::time(); }
  float deltaTime() const { return engine::Time::deltaTime(); }
  float smoothDeltaTime() const { return engine::Time::smoothDeltaTime(); }
  float fixedDeltaTime() const { return engine::Time::fixedDeltaTime(); }
  float unscaledDeltaTime() const { return engine::Time::unscaledDeltaTime(); }
  // The unscaled frame time limited to 0 to 0.2 seconds.
  float clampedUnscaledDeltaTime() const { return std::clamp(engine::Time::unscaledDeltaTime(), 0.0f, 0.2f); }
  bool isPause() const { return m_isPause; }

  float timeScale() const { return engine::Time::timeScale(); }
  void setTimeScale(float scale) {
    if (!m_isPause) engine::Time::setTimeScale(scale);
  }

  virtual void reset() {
    m_isPause = false;
    m_oldTimeScale = -1.0f;
    m_keepTimeScale = 0.0f;
    engine::Time::setTimeScale(1.0f);
  }
  virtual void pause() {
    if (m_isPause) return;
    m_oldTimeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0.0f);
    m_isPause = true;
  }
  virtual void resume() {
    if (!m_isPause) return;
    m_isPause = false;
    if (m_oldTimeScale >= 0.0f) engine::Time::setTimeScale(m_oldTimeScale);
  }

  void keepTimeScale() { m_keepTimeScale = engine::Time::timeScale(); }
  void unkeepTimeScale() { setTimeScale(m_keepTimeScale); }

 private:
  float m_oldTimeScale = -1.0f;
  float m_keepTimeScale = 0.0f;
  bool m_isPause = false;
};

}  // namespace Tamlib
