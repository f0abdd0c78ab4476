#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/objects/MonoBehaviour.h"

// Runs actions of other threads on the main thread: at once when called there, otherwise
// queued and run from the component's per-frame step, one at a time, each taken under the
// queue's lock and run outside it. The main thread is the one the component woke up on; its
// object survives scene loads. Nothing in the game uses it.
class UmpSyncContext : public engine::MonoBehaviour {
 public:
  void awake() override;
  void update() override;

  static void RunOnMainThread(std::function<void()> action);
  static bool IsMainThread();

 private:
  static inline std::atomic<std::thread::id> s_mainThreadId{};
  static inline std::mutex s_lock;
  static inline std::deque<std::function<void()>> runInUpdate;
};
