/*
 * Answers update requests from a script kept in one process-wide state. A request is counted, its
 * answer is fixed from the script at that moment, and the callback is posted to the main thread. A
 * runtime reset restores the default script and the count.
 */
#include "engine/services/AppUpdateService.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/services/MainThread.h"

namespace engine {

namespace {

struct UpdateState {
  AppUpdateService::Script script = AppUpdateService::Script::NoUpdate;
  int requests = 0;
  // Answers still queued belong to the engine they were asked in; a reset drops them.
  std::shared_ptr<int> generation = std::make_shared<int>(0);
};

UpdateState& state() {
  static UpdateState update;
  // Registers the reset hook once, on the first use of the state.
  static const bool hooked = [] {
    Runtime::addResetHook([] {
      UpdateState& s = state();
      s.script = AppUpdateService::Script::NoUpdate;
      s.requests = 0;
      ++*s.generation;
    });
    return true;
  }();
  (void)hooked;
  return update;
}

}  // namespace

void AppUpdateService::requestUpdateInfo(Callback callback) {
  UpdateState& s = state();
  ++s.requests;
  if (s.script == Script::Never || !callback) return;
  Info info;
  info.succeeded = s.script != Script::Failure;
  info.updateAvailable = s.script == Script::UpdateAvailable;
  // Captures the shared counter and also its present value: asked at 0 and run after a reset made
  // it 1, the answer is dropped.
  MainThread::post([callback = std::move(callback), info, generation = s.generation, asked = *s.generation] {
    if (*generation == asked) callback(info);
  });
}

void AppUpdateService::setScript(Script script) { state().script = script; }

int AppUpdateService::requestCount() { return state().requests; }

}  // namespace engine
