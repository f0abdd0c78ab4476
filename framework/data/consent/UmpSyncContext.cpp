/*
 * Drains a shared queue of actions on the thread that awake recorded.
 */
#include "framework/data/consent/UmpSyncContext.h"

#include <utility>

#include "engine/objects/GameObject.h"

void UmpSyncContext::awake() {
  s_mainThreadId.store(std::this_thread::get_id());
  engine::Object::dontDestroyOnLoad(gameObject());
}

void UmpSyncContext::update() {
  while (true) {
    std::function<void()> action;
    {
      std::lock_guard guard(s_lock);
      if (runInUpdate.empty()) return;
      action = std::move(runInUpdate.front());
      runInUpdate.pop_front();
    }
    // The lock is already released, so an action may call RunOnMainThread itself; whatever is
    // queued meanwhile still runs in this loop.
    if (action) action();
  }
}

void UmpSyncContext::RunOnMainThread(std::function<void()> action) {
  // Before awake the stored id is the default one, which matches no running thread, so actions are
  // queued.
  if (IsMainThread()) {
    if (action) action();
    return;
  }
  std::lock_guard guard(s_lock);
  runInUpdate.push_back(std::move(action));
}

bool UmpSyncContext::IsMainThread() { return std::this_thread::get_id() == s_mainThreadId.load(); }
