#pragma once

#include "engine/runtime/Time.h"
#include "framework/data/consent/Ump.h"

// A limit on the real time a start-up step waits for a platform's answer. The time a consent
// form spends on screen does not count: that wait is the player's, not the platform's.
class RealTimeLimit {
 public:
  explicit RealTimeLimit(double seconds) : m_seconds(seconds), m_last(engine::Time::realtimeSinceStartupAsDouble()) {}

  double seconds() const { return m_seconds; }

  // Counts the real time since the last call (or since it was made) and tells whether more
  // than the limit has now passed. Called once per frame while waiting.
  bool expired() {
    double now = engine::Time::realtimeSinceStartupAsDouble();
    if (!Ump::IsFormOnScreen()) m_waited += now - m_last;
    m_last = now;
    return m_waited > m_seconds;
  }

 private:
  double m_seconds;
  double m_waited = 0.0;
  double m_last;
};
