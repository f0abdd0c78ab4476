#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/singletons/DisposableBehaviour.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/UIWindowEventQueue.h"

namespace Tamlib::UIEvent {

// A scene component that owns UI events by key, starts them on request and steps them
// every frame while it is active (the base of every window).
class UIWindowEvent : public DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  // Empty here; a subclass registers its events with addEvent from its own set-up.
  virtual void initializeEvent() {}
  // Initialises the event and registers it. A key already registered throws
  // std::invalid_argument and keeps the old event.
  void addEvent(std::string key, std::unique_ptr<UIEvent> uiEvent);
  // Runs the event of that key; on an inactive host or for an unknown key only the end
  // callback runs, at once.
  void runEvent(std::string_view key, const EventArgsPtr& args);
  // Started by a later frame, once no run of its key is in progress.
  void enqueueEvent(std::string key, EventArgsPtr args);
  bool isEventRunning() const;
  bool isEventRunning(std::string_view key) const;
  int eventCount() const { return static_cast<int>(m_events.size()); }
  int queuedEventCount() const { return m_eventQueue.count(); }

  // The per-frame step: the queue, then every event in the order of registration.
  void update() override;

 protected:
  void updateEventQueue();
  void updateEvent();
  // With disposing, drops the events (the queue stays).
  void Dispose(bool disposing) override;

 private:
  UIEvent* findEvent(std::string_view key) const;

  std::vector<std::pair<std::string, std::unique_ptr<UIEvent>>> m_events;
  // Events dropped while they were being stepped; freed once the step is over.
  std::vector<std::pair<std::string, std::unique_ptr<UIEvent>>> m_droppedEvents;
  UIWindowEventQueue m_eventQueue;
  bool m_stepping = false;
};

}  // namespace Tamlib::UIEvent
