/*
 * Queues actions under one lock and runs them in batches from a hook in the frame loop's update
 * phase. Posting appends to the queue, and a post from the main thread also makes sure the hook is
 * in place.
 */
#include "engine/services/MainThread.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct Queue {
  std::mutex lock;
  std::vector<std::function<void()>> actions;
  // Set when the queue is first used, so whichever thread gets there first counts as the main one.
  std::thread::id mainThread = std::this_thread::get_id();
  bool hooked = false;
};

Queue& queue() {
  static Queue instance;
  return instance;
}

}  // namespace

void MainThread::post(std::function<void()> action) {
  Queue& q = queue();
  {
    std::lock_guard guard(q.lock);
    q.actions.push_back(std::move(action));
  }
  if (isMainThread()) install();
}

void MainThread::install() {
  Queue& q = queue();
  {
    std::lock_guard guard(q.lock);
    if (q.hooked) return;
    q.hooked = true;
  }
  Runtime::addHook(FramePhase::Update, runPending);
}

bool MainThread::isMainThread() { return std::this_thread::get_id() == queue().mainThread; }

std::size_t MainThread::pendingCount() {
  Queue& q = queue();
  std::lock_guard guard(q.lock);
  return q.actions.size();
}

void MainThread::runPending() {
  Queue& q = queue();
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard guard(q.lock);
    // Swapping under the lock and running outside it lets an action post again without deadlock;
    // what it posts waits for the next call.
    actions.swap(q.actions);
  }
  for (auto& action : actions) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::exception(error);
    } catch (...) {
      Log::error("MainThread: an action failed with an unknown error");
    }
  }
}

}  // namespace engine
