/*
 * Keeps tasks in a map ordered by due time and runs them one by one on its own thread. One
 * condition wakes that thread when tasks or a stop arrive, the other tells waiters that a task has
 * ended.
 */
#include "engine/services/TaskThread.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

TaskThread::TaskThread() : m_thread([this] { run(); }) {}

TaskThread::~TaskThread() {
  {
    std::lock_guard guard(m_mutex);
    m_stopping = true;
    m_tasks.clear();
  }
  m_wake.notify_all();
  m_thread.join();
}

void TaskThread::schedule(double seconds, std::function<void()> task) {
  Clock::time_point due =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  {
    std::lock_guard guard(m_mutex);
    m_tasks.emplace(due, std::move(task));
  }
  m_wake.notify_all();
}

void TaskThread::flush() {
  if (isCurrent()) return;
  std::unique_lock lock(m_mutex);
  // Tasks due later do not hold this up: with only a task due in five seconds left, it returns at
  // once.
  m_idle.wait(lock, [this] { return !m_busy && (m_tasks.empty() || m_tasks.begin()->first > Clock::now()); });
}

void TaskThread::clear() {
  std::unique_lock lock(m_mutex);
  m_tasks.clear();
  // The running task is the caller here, so waiting for it to end would never finish.
  if (isCurrent()) return;
  m_idle.wait(lock, [this] { return !m_busy; });
}

void TaskThread::run() {
  std::unique_lock lock(m_mutex);
  while (!m_stopping) {
    if (m_tasks.empty()) {
      m_wake.wait(lock);
      continue;
    }
    auto next = m_tasks.begin();
    if (next->first > Clock::now()) {
      // A copy: a clear while this waits frees the task's entry, key and all.
      const Clock::time_point due = next->first;
      // Whether woken early or on time, the loop picks the first task afresh, as an earlier one
      // may have been scheduled.
      m_wake.wait_until(lock, due);
      continue;
    }
    std::function<void()> task = std::move(next->second);
    m_tasks.erase(next);
    // Set before the lock is released, so no waiter sees the task gone from the map yet the thread
    // idle.
    m_busy = true;
    lock.unlock();
    try {
      task();
    } catch (const std::exception& error) {
      Log::exception(error);
    }
    task = nullptr;  // what the task holds goes before the thread reports itself idle
    lock.lock();
    m_busy = false;
    m_idle.notify_all();
  }
}

}  // namespace engine
