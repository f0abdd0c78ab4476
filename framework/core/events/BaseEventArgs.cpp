/*
 * Stores an event's key and sender in an argument object, and clears the sender again.
 */
#include "framework/core/events/BaseEventArgs.h"

namespace Tamlib::Events {

BaseEventArgs& BaseEventArgs::Config(EventKey type, engine::GameObject* sender) {
  m_eventType = type;
  m_sender = sender;
  return *this;
}

void BaseEventArgs::Dispose() { m_sender = nullptr; }

}  // namespace Tamlib::Events
