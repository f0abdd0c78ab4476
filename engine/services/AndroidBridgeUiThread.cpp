// The activity's UI thread, apart from AndroidBridge.cpp: it reaches the frame loop's reset
// through Runtime.h.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"

namespace engine {
namespace {

// Runs posted actions one at a time, in the order posted.
class UiThread {
 public:
  UiThread() : m_thread([this] { run(); }) {
    Runtime::addResetHook([this] { clear(); });
  }
  ~UiThread() {
    {
      std::lock_guard guard(m_mutex);
      m_stopping = true;
      m_actions.clear();
    }
    m_wake.notify_all();
    m_thread.join();
  }

  void post(std::function<void()> action) {
    {
      std::lock_guard guard(m_mutex);
      m_actions.push_back(std::move(action));
    }
    m_wake.notify_all();
  }

  bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

  void waitUntilIdle() {
    if (isCurrent()) return;
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && m_actions.empty(); });
  }

  // Drops the actions not yet run and waits for the one running (a fresh app has none).
  void clear() {
    std::unique_lock lock(m_mutex);
    m_actions.clear();
    if (isCurrent()) return;
    m_idle.wait(lock, [this] { return !m_busy; });
  }

 private:
  void run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
      if (m_actions.empty()) {
        m_wake.wait(lock);
        continue;
      }
      std::function<void()> action = std::move(m_actions.front());
      m_actions.pop_front();
      m_busy = true;
      lock.unlock();
      try {
        action();
      } catch (const std::exception& error) {
        Log::exception(error);
      }
      action = nullptr;  // what the action holds goes before the thread reports itself idle
      lock.lock();
      m_busy = false;
      m_idle.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<std::function<void()>> m_actions;
  bool m_busy = false;
  bool m_stopping = false;
  std::thread m_thread;
};

UiThread& uiThread() {
  static UiThread thread;
  return thread;
}

}  // namespace

void AndroidBridge::JavaObject::runOnUiThread(std::function<void()> action) const {
  if (m_kind != Kind::Activity) throw std::runtime_error("NoSuchMethodError: runOnUiThread");
  if (action) uiThread().post(std::move(action));
}

bool AndroidBridge::isUiThread() { return uiThread().isCurrent(); }

void AndroidBridge::waitForUiThread() { uiThread().waitUntilIdle(); }

}  // namespace engine
