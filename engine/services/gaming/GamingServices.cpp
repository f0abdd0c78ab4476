/*
 * Plays the start-up of the gaming services by a scripted answer. The call stores its options and
 * copies the answer under the lock, then either throws to the caller or hands the completion to a
 * service thread.
 */
#include "engine/services/gaming/GamingServices.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/services/ServiceThreads.h"

namespace engine {

namespace {

struct State {
  std::mutex lock;
  GamingServicesAnswer answer = GamingServicesAnswer::Success;
  std::string reason;
  std::optional<InitializationOptions> lastOptions;
  ServiceThreads threads;
};

State& state() {
  static State instance;
  static const bool hooked = (Runtime::addResetHook(&GamingServices::reset), true);
  (void)hooked;
  return instance;
}

}  // namespace

void GamingServices::initializeAsync(InitializationOptions options, Completion completion) {
  State& s = state();
  GamingServicesAnswer answer;
  std::string reason;
  {
    std::lock_guard guard(s.lock);
    // Stored before the answer is looked at, so lastOptions also shows a start-up that throws.
    s.lastOptions = options;
    // Copied now: a later setAnswer does not change a start-up already under way.
    answer = s.answer;
    reason = s.reason;
  }
  if (answer == GamingServicesAnswer::Throw) throw std::runtime_error(reason);
  s.threads.run([completion = std::move(completion), answer, reason = std::move(reason)] {
    if (completion) completion(answer == GamingServicesAnswer::Success, answer == GamingServicesAnswer::Success ? "" : reason);
  });
}

std::optional<InitializationOptions> GamingServices::lastOptions() {
  std::lock_guard guard(state().lock);
  return state().lastOptions;
}

void GamingServices::setAnswer(GamingServicesAnswer answer, std::string reason) {
  std::lock_guard guard(state().lock);
  state().answer = answer;
  state().reason = std::move(reason);
}

void GamingServices::waitIdle() { state().threads.waitIdle(); }

void GamingServices::reset() {
  State& s = state();
  // Wait without the lock: a completion that calls lastOptions needs it and would otherwise never
  // end.
  s.threads.waitIdle();
  std::lock_guard guard(s.lock);
  s.answer = GamingServicesAnswer::Success;
  s.reason.clear();
  s.lastOptions.reset();
}

}  // namespace engine
