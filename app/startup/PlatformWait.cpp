/*
 * Polls the answer once a frame until it is in or the time is up.
 */
#include "app/startup/PlatformWait.h"

#include "engine/base/Log.h"
#include "framework/data/consent/RealTimeLimit.h"

engine::Routine PlatformWait::coWait(std::shared_ptr<PlatformWait> wait) {
  RealTimeLimit limit(LimitSeconds);
  while (!wait->isAnswered()) {
    co_await engine::nextFrame();
    // The answer is read again first, so one that came during this frame wins over the limit.
    if (!wait->isAnswered() && limit.expired()) {
      wait->m_expired = true;
      engine::Log::warning(wait->m_what + ": no answer after 10 s; going on without it");
      co_return;
    }
  }
}
