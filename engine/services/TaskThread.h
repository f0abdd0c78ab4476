#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// One operating-system thread that runs tasks in the order they fall due (tasks due at the
// same time in the order scheduled). A task that throws is logged and the thread goes on.
// The destructor drops what has not run and waits for the task that runs.
class TaskThread {
 public:
  TaskThread();
  ~TaskThread();
  TaskThread(const TaskThread&) = delete;
  TaskThread& operator=(const TaskThread&) = delete;

  // Runs the task once `seconds` of real time have passed.
  void schedule(double seconds, std::function<void()> task);
  void post(std::function<void()> task) { schedule(0.0, std::move(task)); }
  bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

  // Waits until every task due by now has run, also those the tasks schedule meanwhile to
  // run at once. Called on the thread itself, it returns at once.
  void flush();
  // Drops the tasks not yet run and waits for the one running.
  void clear();

 private:
  using Clock = std::chrono::steady_clock;
  void run();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::multimap<Clock::time_point, std::function<void()>> m_tasks;
  bool m_busy = false;
  bool m_stopping = false;
  std::thread m_thread;  // last: it starts once the rest is in place
};

}  // namespace engine
