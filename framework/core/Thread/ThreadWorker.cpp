/*
 * Runs a derived class's work on its own thread and shares its state with other threads under two
 * locks. StartWorker launches Run, which loops until the stop flag is seen, records any error and
 * finishes with SetStopped.
 */
#include "framework/core/Thread/ThreadWorker.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/services/MainThread.h"

namespace Tamlib::Thread {

ThreadWorker::~ThreadWorker() {
  // Has to precede the join, which would otherwise wait for a loop that nobody told to end.
  Stop();
  m_thread.join();
}

void ThreadWorker::StartWorker() {
  engine::MainThread::install();
  m_thread = engine::Thread([this] { Run(); });
}

// Only raises the flag: a DoWork call in progress runs to its end. No lock is held during DoWork,
// so it may call this itself.
void ThreadWorker::Stop() {
  std::lock_guard guard(stopLock);
  stopping = true;
}

bool ThreadWorker::Stopping() const {
  std::lock_guard guard(stopLock);
  return stopping;
}

bool ThreadWorker::Stopped() const {
  std::lock_guard guard(stopLock);
  return stopped;
}

float ThreadWorker::Progress() const {
  std::lock_guard guard(progressLock);
  return progress;
}

void ThreadWorker::setProgress(float value) {
  std::lock_guard guard(progressLock);
  progress = value;
}

std::string ThreadWorker::error() const {
  std::lock_guard guard(stopLock);
  return m_error;
}

void ThreadWorker::Run() {
  std::string failure;
  try {
    Begin();
    while (!Stopping()) DoWork();
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown error";
  }
  if (!failure.empty()) {
    {
      std::lock_guard guard(stopLock);
      stopping = true;
      m_error = failure;
    }
    // The text is captured by copy because the worker may be gone when the main thread logs it.
    engine::MainThread::post([failure] { engine::Log::error("ThreadWorker: the worker stopped on an error: " + failure); });
  }
  // Comes after the error is stored, so whoever sees Stopped() return true can already read
  // error().
  SetStopped();
}

void ThreadWorker::SetStopped() {
  {
    std::lock_guard guard(stopLock);
    stopped = true;
  }
  // Called outside the lock, so the callback may use Stopped() or error(), which take the same
  // non-recursive mutex.
  if (OnStopped) OnStopped();
}

}  // namespace Tamlib::Thread
