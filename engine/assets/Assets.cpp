/*
 * Queues background operations in one shared list and advances each of them by one step per frame
 * from an update hook. A step that answers true has its operation completed; the others wait, in
 * order, for the next frame. The same state holds the unload and collection counters.
 */
#include "engine/assets/Assets.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct Pending {
  std::shared_ptr<AsyncOperation> operation;
  Assets::Step step;
};

struct State {
  std::vector<Pending> pending;
  int unloads = 0;
  int collections = 0;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

void Assets::schedule(std::shared_ptr<AsyncOperation> operation, Step step) {
  // The static initialiser registers the hook once, at the first schedule; later calls reuse it,
  // even after reset().
  static const Runtime::HookId frameHook = Runtime::addHook(FramePhase::Update, [] { advancePending(); });
  (void)frameHook;
  state().pending.push_back({std::move(operation), std::move(step)});
}

void Assets::advancePending() {
  State& s = state();
  if (s.pending.empty()) return;
  // Work scheduled by a step starts in the next frame.
  std::vector<Pending> running = std::move(s.pending);
  s.pending.clear();
  std::vector<Pending> unfinished;
  for (Pending& work : running) {
    // Starts true so that a step that throws is logged, completed and dropped, not retried every
    // frame.
    bool finished = true;
    try {
      finished = work.step(*work.operation);
    } catch (const std::exception& error) {
      Log::exception(error);
    }
    if (finished) {
      work.operation->complete();
    } else {
      unfinished.push_back(std::move(work));
    }
  }
  // Work scheduled by the steps goes behind older work: if A is unfinished and schedules C, the
  // queue becomes A, C.
  for (Pending& work : s.pending) unfinished.push_back(std::move(work));
  s.pending = std::move(unfinished);
}

std::size_t Assets::pendingCount() { return state().pending.size(); }

std::shared_ptr<AsyncOperation> Assets::unloadUnusedAssets() {
  ++state().unloads;
  auto operation = std::make_shared<AsyncOperation>();
  schedule(operation, [](AsyncOperation&) { return true; });
  return operation;
}

void Assets::collect() { ++state().collections; }

int Assets::unloadUnusedAssetsCount() { return state().unloads; }
int Assets::collectCount() { return state().collections; }

void Assets::reset() {
  State& s = state();
  s.pending.clear();
  s.unloads = 0;
  s.collections = 0;
}

}  // namespace engine
