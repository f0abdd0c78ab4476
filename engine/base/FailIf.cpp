/*
 * Keeps one mutex-guarded set of failure texts that decides which messages reach the log.
 */
#include "engine/base/FailIf.h"

#include <mutex>
#include <set>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct Reported {
  std::mutex mutex;
  std::set<std::string, std::less<>> messages;
};

// Built on first use, so a report made during static initialization finds it constructed.
Reported& reported() {
  static Reported state;
  return state;
}

}  // namespace

void reportFailureOnce(std::string message) {
  Reported& state = reported();
  {
    std::lock_guard lock(state.mutex);
    if (!state.messages.insert(message).second) return;
  }
  // Runs after the lock is released, so logging that itself reports a failure cannot deadlock
  // here.
  Log::error(message);
}

void clearReportedFailures() {
  Reported& state = reported();
  std::lock_guard lock(state.mutex);
  state.messages.clear();
}

}  // namespace engine
