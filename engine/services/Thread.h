#pragma once

#include <functional>
#include <thread>

namespace engine {

// An operating-system thread running one routine. The destructor waits for it, so a thread
// never outlives its owner.
class Thread {
 public:
  Thread() = default;
  explicit Thread(std::function<void()> routine) : m_thread(std::move(routine)) {}
  Thread(Thread&&) = default;
  Thread& operator=(Thread&& other) noexcept {
    join();
    m_thread = std::move(other.m_thread);
    return *this;
  }
  ~Thread() { join(); }

  bool joinable() const { return m_thread.joinable(); }
  // Waits for the routine to end; nothing when none runs. Called on the thread itself (its
  // owner let go from inside the routine), it lets the thread finish on its own instead.
  void join() {
    if (!m_thread.joinable()) return;
    if (m_thread.get_id() == std::this_thread::get_id()) {
      m_thread.detach();
    } else {
      m_thread.join();
    }
  }

 private:
  std::thread m_thread;
};

}  // namespace engine
