#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The threads on which a stand-in service answers, as a phone service answers on threads of
// its own. Each task runs on a new thread; `waitIdle` waits for every task started so far,
// also for those that tasks start themselves, so a test (or the engine's reset) can be sure
// that no answer is still on its way.
class ServiceThreads {
 public:
  ServiceThreads() = default;
  ServiceThreads(const ServiceThreads&) = delete;
  ServiceThreads& operator=(const ServiceThreads&) = delete;
  ~ServiceThreads() { waitIdle(); }

  void run(std::function<void()> task);
  // Called from one of these threads, it waits for the others only.
  void waitIdle();

 private:
  std::mutex m_lock;
  std::vector<std::thread> m_threads;
};

}  // namespace engine
