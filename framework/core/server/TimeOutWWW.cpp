/*
 * Adds a frame-time limit to waiting for a web request.
 */
#include "framework/core/server/TimeOutWWW.h"

#include "engine/runtime/Time.h"

namespace Tamlib {

TimeOutWWW::TimeOutWWW(std::string url, float timeout) : engine::WebRequest(std::move(url)), m_timeout(timeout) {}

bool TimeOutWWW::keepWaiting() {
  if (m_timedOut) return false;
  if (m_timeout > 0.0f) {
    // With a limit of 1 and frames of 0.5, the fourth check times out.
    if (m_elapsedTime > m_timeout) {
      m_timedOut = true;
      return false;
    }
    m_elapsedTime += engine::Time::deltaTime();
  }
  return !isDone();
}

}  // namespace Tamlib
