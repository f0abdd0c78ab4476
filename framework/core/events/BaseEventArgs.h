#pragma once

#include <memory>

#include "framework/core/events/EventKey.h"

namespace engine {
class GameObject;
}

namespace Tamlib::Events {

class EventManager;

// Base of every event argument class. Objects come from EventManager::Allocate<T>() and go
// back to the bus's pool after their raise, so a derived class keeps only plain payload
// fields and gives them all in its own Config, which returns the object:
//
//   struct GoldEventArgs : Tamlib::Events::BaseEventArgs {
//     BigInteger gold;
//     GoldEventArgs& Config(EventKey key, engine::GameObject* sender, const BigInteger& value) {
//       BaseEventArgs::Config(key, sender);
//       gold = value;
//       return *this;
//     }
//   };
//   EventManagerEx::Invoke(EventManager::Allocate<GoldEventArgs>()->Config(eTextEvent::Gold, nullptr, gold));
class BaseEventArgs : public std::enable_shared_from_this<BaseEventArgs> {
 public:
  virtual ~BaseEventArgs() = default;
  BaseEventArgs(const BaseEventArgs&) = delete;
  BaseEventArgs& operator=(const BaseEventArgs&) = delete;

  EventKey eventType() const { return m_eventType; }
  // The object that raised the event; may be none. Read it during the raise only.
  engine::GameObject* sender() const { return m_sender; }

  virtual BaseEventArgs& Config(EventKey type, engine::GameObject* sender);
  // Clears the sender; the key and payload keep their values until the next Config.
  virtual void Dispose();

 protected:
  BaseEventArgs() = default;

  EventKey m_eventType;
  engine::GameObject* m_sender = nullptr;

 private:
  friend class EventManager;
  const void* m_poolKey = nullptr;  // the class's pool, set by Allocate
};

}  // namespace Tamlib::Events
