/*
 * Holds UI events by key and steps them each frame, next to a queue of runs waiting for their
 * turn. update starts at most one queued run and then steps the registered events, so a run
 * started from the queue gets its first step in the same frame. Disposal during that step is
 * postponed in part, to keep the running event alive.
 */
#include "framework/ui/UIWindowEvent.h"

#include <stdexcept>

namespace Tamlib::UIEvent {

UIEvent* UIWindowEvent::findEvent(std::string_view key) const {
  for (const auto& [name, event] : m_events) {
    if (name == key) return event.get();
  }
  return nullptr;
}

void UIWindowEvent::addEvent(std::string key, std::unique_ptr<UIEvent> uiEvent) {
  if (!uiEvent) return;
  uiEvent->initialize();
  if (findEvent(key)) throw std::invalid_argument("An event with the same key has already been added: " + key);
  m_events.emplace_back(std::move(key), std::move(uiEvent));
}

void UIWindowEvent::runEvent(std::string_view key, const EventArgsPtr& args) {
  UIEvent* event = gameObject()->activeInHierarchy() ? findEvent(key) : nullptr;
  if (event) {
    event->run(args);
  } else if (args && args->endCallback()) {
    // Called through a copy, which stays valid even if the callback changes or releases the args.
    std::function<void()> callback = args->endCallback();
    callback();
  }
}

void UIWindowEvent::enqueueEvent(std::string key, EventArgsPtr args) { m_eventQueue.enqueue(std::move(key), std::move(args)); }

bool UIWindowEvent::isEventRunning() const {
  for (const auto& entry : m_events) {
    if (entry.second->isRunning()) return true;
  }
  return false;
}

bool UIWindowEvent::isEventRunning(std::string_view key) const {
  UIEvent* event = findEvent(key);
  return event && event->isRunning();
}

void UIWindowEvent::update() {
  updateEventQueue();
  updateEvent();
}

void UIWindowEvent::updateEventQueue() {
  // Only the head is examined, so order holds across keys: with A and then B queued, B waits while
  // A is running even if B is free.
  if (m_eventQueue.count() == 0 || isEventRunning(m_eventQueue.peek().key)) return;
  UIWindowEventQueue::QueueData head = m_eventQueue.dequeue();
  runEvent(head.key, head.args);
}

void UIWindowEvent::updateEvent() {
  m_stepping = true;
  // By index: an end callback may register or drop events meanwhile.
  for (std::size_t i = 0; i < m_events.size(); ++i) m_events[i].second->update();
  m_stepping = false;
  // Frees the parked events only now that none of their update calls is still on the stack.
  m_droppedEvents.clear();
}

void UIWindowEvent::Dispose(bool disposing) {
  if (!disposing) return;
  // An end callback may dispose the window from inside an event's update. Moving the pointers
  // keeps that event alive, while the emptied list ends the stepping loop.
  if (m_stepping) {
    for (auto& entry : m_events) m_droppedEvents.push_back(std::move(entry));
  }
  m_events.clear();
}

}  // namespace Tamlib::UIEvent
