#pragma once

#include <exception>
#include <list>
#include <memory>

#include "engine/base/Log.h"
#include "framework/core/Thread/Msg.h"
#include "framework/core/singletons/NonMonoSingleton.h"

namespace Tamlib {

// Messages drained by their owner: each update runs up to the set count from the front.
// Used from one thread; takes no lock.
template <class T>
class ThreadMsgManager : public NonMonoSingleton<T> {
 public:
  virtual void Dispose() { Dispose(true); }
  virtual void initialize(int count) { m_oneTimeProcessCount = count; }
  virtual void addMsg(std::shared_ptr<Msg> msg) {
    if (msg) m_msgs.push_back(std::move(msg));
  }

  // A message whose action throws stays first and runs again at the next update; the
  // error is logged and this update ends there.
  void update() {
    int processed = 0;
    while (!m_msgs.empty() && processed < m_oneTimeProcessCount) {
      try {
        m_msgs.front()->action();
      } catch (const std::exception& error) {
        engine::Log::exception(error);
        return;
      }
      m_msgs.pop_front();
      ++processed;
    }
  }

  int msgCount() const { return static_cast<int>(m_msgs.size()); }

 protected:
  virtual void Dispose(bool disposing) {
    if (disposing) m_msgs.clear();
  }

 private:
  std::list<std::shared_ptr<Msg>> m_msgs;
  int m_oneTimeProcessCount = 0;
};

}  // namespace Tamlib
