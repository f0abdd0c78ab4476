/*
 * Holds window requests in a deque whose front is the one on screen. A coroutine on the host calls
 * update() ten times a second, which drops the front once its window is gone and opens the next.
 */
#include "framework/ui/UIWindowQueue.h"

#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

UIWindowQueue::~UIWindowQueue() { stopPolling(); }

void UIWindowQueue::stopPolling() {
  if (m_host) {
    CoroutineHelper::stopCoroutine(m_host.get(), m_coUpdate);
  } else {
    m_coUpdate.reset();
  }
}

void UIWindowQueue::initialize(engine::MonoBehaviour* host) {
  stopPolling();
  m_host = host;
  if (host) CoroutineHelper::startCoroutine(host, m_coUpdate, coUpdate());
}

void UIWindowQueue::enqueue(int resourceId, std::shared_ptr<UIWindowCreateData> createData) {
  m_queues.push_back({resourceId, std::move(createData)});
  // The front stays queued while its window is open, so a size of 1 after the push means that
  // nothing was ahead of this request.
  if (m_queues.size() == 1) openWindow(m_queues.front());
}

engine::Routine UIWindowQueue::coUpdate() {
  // Runs on the host; stopped by Dispose and by the destructor, so `this` outlives it.
  while (true) {
    update();
    co_await engine::waitSeconds(0.1);
  }
}

void UIWindowQueue::update() {
  if (m_queues.empty() || existWindow(m_queues.front().resourceId)) return;
  m_queues.pop_front();
  if (!m_queues.empty()) openWindow(m_queues.front());
}

void UIWindowQueue::Dispose(bool disposing) {
  if (!disposing) return;
  clear();
  stopPolling();
}

}  // namespace Tamlib
