#pragma once

#include <exception>
#include <list>
#include <memory>
#include <mutex>

#include "engine/runtime/Routine.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/Thread/Msg.h"

namespace Tamlib {

// Runs messages on the main thread later: each frame one pending message leaves the list
// and waits out its delay (and its frame point) in a routine of its own, so messages taken
// in successive frames wait side by side. A message without delay or frame point runs at
// once inside addMsg, on the adding thread. addMsg may be called from any thread.
template <class T>
class MainThreadMsgManager : public MonoSingleton<T> {
 public:
  virtual void Dispose() { Dispose(true); }

  // Starts processing; the count is kept but one message leaves per frame whatever it is.
  virtual void initialize(int count) {
    m_oneTimeProcessCount = count;
    engine::startCoroutine(*this, coProcess());
  }

  virtual void addMsg(std::shared_ptr<Msg> msg) {
    if (!msg) return;
    if (msg->updateType == eMsgUpdateType::None && msg->delay <= 0.0f) {
      msg->action();
      return;
    }
    std::lock_guard guard(lockThis);
    m_msgs.push_back(std::move(msg));
  }

 protected:
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    engine::stopAllCoroutines(*this);
    std::lock_guard guard(lockThis);
    m_msgs.clear();
  }

  int msgCount() {
    std::lock_guard guard(lockThis);
    return static_cast<int>(m_msgs.size());
  }

 private:
  engine::Routine coProcess() {
    while (true) {
      try {
        std::shared_ptr<Msg> msg;
        {
          std::lock_guard guard(lockThis);
          if (!m_msgs.empty()) {
            msg = m_msgs.front();
            m_msgs.pop_front();
          }
        }
        if (msg) engine::startCoroutine(*this, coDelayedAction(msg));
      } catch (const std::exception&) {
        // A failed hand-over is dropped; processing goes on next frame.
      }
      co_await engine::nextFrame();
    }
  }

  static engine::Routine coDelayedAction(std::shared_ptr<Msg> msg) {
    if (msg->delay > 0.0f) {
      if (msg->isScaledTime) {
        co_await engine::waitSeconds(msg->delay);
      } else {
        co_await engine::waitRealSeconds(msg->delay);
      }
    }
    if (msg->updateType == eMsgUpdateType::EndOfFrame) {
      co_await engine::endOfFrame();
    } else if (msg->updateType == eMsgUpdateType::PhysicsStep) {
      co_await engine::fixedStep();
    }
    msg->action();
  }

  std::list<std::shared_ptr<Msg>> m_msgs;
  std::mutex lockThis;
  int m_oneTimeProcessCount = 0;
};

}  // namespace Tamlib
