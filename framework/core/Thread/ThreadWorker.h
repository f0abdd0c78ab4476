#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "engine/services/Thread.h"

namespace Tamlib::Thread {

// Work on an operating-system thread of its own: Begin once, then DoWork again and again
// until Stop is seen between two calls. A Begin or DoWork that throws ends the worker there:
// it is marked stopped like one that finished, and the error is logged on the main thread
// (the process goes on).
class ThreadWorker {
 public:
  ThreadWorker() = default;
  virtual ~ThreadWorker();
  ThreadWorker(const ThreadWorker&) = delete;
  ThreadWorker& operator=(const ThreadWorker&) = delete;

  virtual void DoWork() = 0;
  virtual void Begin() = 0;
  virtual void StartWorker();

  void Stop();
  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  // The message of the error that ended the worker; "" when none did.
  std::string error() const;
  // Waits for the thread (nothing when it is not running).
  void join() { m_thread.join(); }

  // Runs on the worker thread once the worker is marked stopped.
  std::function<void()> OnStopped;

 protected:
  virtual void SetStopped();
  void setProgress(float progress);

 private:
  void Run();

  mutable std::mutex stopLock;
  mutable std::mutex progressLock;
  bool stopping = false;
  bool stopped = false;
  float progress = 0.0f;
  std::string m_error;
  engine::Thread m_thread;
};

}  // namespace Tamlib::Thread
