#pragma once

#include <deque>
#include <string>

#include "framework/ui/UIEvent.h"

namespace Tamlib::UIEvent {

// Event runs waiting for their key to be free, first in first out.
class UIWindowEventQueue {
 public:
  struct QueueData {
    std::string key;
    EventArgsPtr args;
  };

  void enqueue(std::string key, EventArgsPtr args) { m_queueDatas.push_back({std::move(key), std::move(args)}); }
  // Only while count() is above 0.
  const QueueData& peek() const { return m_queueDatas.front(); }
  QueueData dequeue() {
    QueueData head = std::move(m_queueDatas.front());
    m_queueDatas.pop_front();
    return head;
  }
  int count() const { return static_cast<int>(m_queueDatas.size()); }

 private:
  std::deque<QueueData> m_queueDatas;
};

}  // namespace Tamlib::UIEvent
