#pragma once

#include <string>

#include "engine/services/WebRequest.h"

namespace Tamlib {

// A GET of an address that gives up after a time: a routine waits with
// `while (request.keepWaiting()) co_await engine::nextFrame();`. The time-out is measured in
// summed scaled frame durations, so it stands still while the time scale is 0; a time-out of
// 0 or less never ends the wait.
class TimeOutWWW : public engine::WebRequest {
 public:
  TimeOutWWW(std::string url, float timeout);

  // Asked once a frame: false once the request is done, or once more than the time-out has
  // passed before this check (timedOut is then set, for good).
  bool keepWaiting();
  bool timedOut() const { return m_timedOut; }

 private:
  float m_timeout = 0.0f;
  float m_elapsedTime = 0.0f;
  bool m_timedOut = false;
};

}  // namespace Tamlib
