/*
 * Starts a thread per task and keeps its handle until a waiter takes the handles out and joins
 * them.
 */
#include "engine/services/ServiceThreads.h"

#include <algorithm>
#include <utility>

namespace engine {

void ServiceThreads::run(std::function<void()> task) {
  std::lock_guard guard(m_lock);
  m_threads.emplace_back(std::move(task));
}

void ServiceThreads::waitIdle() {
  const std::thread::id self = std::this_thread::get_id();
  for (;;) {
    std::vector<std::thread> started;
    {
      std::lock_guard guard(m_lock);
      // A task that waits from its own thread leaves itself for a later caller to join.
      auto own = std::find_if(m_threads.begin(), m_threads.end(),
                              [self](const std::thread& thread) { return thread.get_id() == self; });
      std::thread mine;
      if (own != m_threads.end()) {
        mine = std::move(*own);
        m_threads.erase(own);
      }
      started.swap(m_threads);
      if (mine.joinable()) m_threads.push_back(std::move(mine));
    }
    if (started.empty()) return;
    // Joined without the lock, so a running task can still call `run`. The loop then looks again,
    // because such a task may have added threads; it ends once a pass finds none to join.
    for (std::thread& thread : started) thread.join();
  }
}

}  // namespace engine
