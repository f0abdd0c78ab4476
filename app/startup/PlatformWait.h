#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/runtime/Routine.h"

// A wait of the start-up on a platform's answer. A platform that never answers would hold
// the start-up for ever, so the wait ends after LimitSeconds of real time (RealTimeLimit,
// which the consent and ads start-ups keep too; a consent form on screen does not count);
// on expiry it logs what it waited for and the caller goes on as if the answer held
// nothing. An answer that comes after the expiry changes nothing.
class PlatformWait {
 public:
  static constexpr double LimitSeconds = 10.0;

  explicit PlatformWait(std::string what) : m_what(std::move(what)) {}

  // From any thread.
  void answer() { m_answered.store(true, std::memory_order_release); }
  bool isAnswered() const { return m_answered.load(std::memory_order_acquire); }
  // The limit passed before the answer came.
  bool isExpired() const { return m_expired; }

  // Resumes as soon as the answer is in (at once when it already is), else after the limit.
  static engine::Routine coWait(std::shared_ptr<PlatformWait> wait);

 private:
  std::string m_what;
  std::atomic<bool> m_answered{false};
  bool m_expired = false;
};
