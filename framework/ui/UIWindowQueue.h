#pragma once

#include <deque>
#include <memory>

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/ui/UIWindowCreateData.h"

namespace Tamlib {

// Opens window requests one after another: the next opens once the window of the one
// before has closed. A subclass opens the windows and tells whether one is still open.
class UIWindowQueue {
 public:
  struct QueueData {
    int resourceId = 0;
    std::shared_ptr<UIWindowCreateData> createData;
  };

  UIWindowQueue() = default;
  virtual ~UIWindowQueue();
  UIWindowQueue(const UIWindowQueue&) = delete;
  UIWindowQueue& operator=(const UIWindowQueue&) = delete;

  // Starts the polling (every 0.1 s of scaled time) on the host, replacing any earlier one.
  void initialize(engine::MonoBehaviour* host);
  // Queues a request; the only one opens at once.
  void enqueue(int resourceId, std::shared_ptr<UIWindowCreateData> createData);
  void clear() { m_queues.clear(); }
  int count() const { return static_cast<int>(m_queues.size()); }
  // Clears the queue and stops the polling.
  virtual void Dispose() { Dispose(true); }

 protected:
  virtual void openWindow(QueueData& data) = 0;
  virtual bool existWindow(int resourceId) = 0;
  virtual void Dispose(bool disposing);

 private:
  engine::Routine coUpdate();
  void update();
  void stopPolling();

  std::deque<QueueData> m_queues;
  engine::Coroutine m_coUpdate;
  engine::Ref<engine::MonoBehaviour> m_host;
};

}  // namespace Tamlib
