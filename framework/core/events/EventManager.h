#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/events/EventKey.h"

namespace Tamlib::Events {

// The process-wide synchronous event bus. Listeners register per key (an enumeration value
// of any enumeration type); a raise calls the key's listeners at once, in the order added,
// and then takes the argument object back into a pool of at most 60 objects per class, from
// which Allocate hands out the one that came back longest ago once 60 are held.
//
// Main thread only, except the creation of the bus itself.
class EventManager {
 public:
  using Listener = engine::Delegate<void(BaseEventArgs*)>;
  static constexpr std::size_t kCapacity = 60;

  static EventManager& instance();

  // While set, raises do nothing (framework use only; nothing in the game sets it).
  static bool interrupt() { return s_interrupt; }
  static void setInterrupt(bool value) { s_interrupt = value; }

  static void AddListener(EventKey type, const Listener& action);
  // Takes out the last registration of `action` under the key.
  static void RemoveListener(EventKey type, const Listener& action);
  // Takes `action` out of the first key (in the order keys were first touched) that holds it.
  static void RemoveListener(const Listener& action);
  // Drops the key with all its listeners.
  static void RemoveListener(EventKey type);
  // Forgets every listener and every pooled object.
  static void RemoveAllListener();

  // Calls the listeners of args' key as they stand now (changes made during the raise count
  // from the next raise), then recycles args. An exception from a listener passes out and
  // the object is not recycled.
  static void Invoke(BaseEventArgs& args);

  // A new T, or, when the class's pool holds 60 objects, the oldest one, disposed.
  template <class T>
  static std::shared_ptr<T> Allocate() {
    static_assert(std::is_base_of_v<BaseEventArgs, T>, "event arguments derive from BaseEventArgs");
    EventManager& bus = instance();
    if (Pool* pool = bus.findPool(&s_poolKey<T>); pool && pool->count == kCapacity) {
      std::shared_ptr<BaseEventArgs> reused = pool->popOldest();
      reused->Dispose();
      return std::static_pointer_cast<T>(std::move(reused));
    }
    auto created = std::make_shared<T>();
    created->m_poolKey = &s_poolKey<T>;
    return created;
  }

  // Pooled objects of class T at the moment (for tests and diagnostics).
  template <class T>
  static std::size_t pooledCount() {
    Pool* pool = instance().findPool(&s_poolKey<T>);
    return pool ? pool->count : 0;
  }

 private:
  EventManager() = default;

  using ListenerList = std::shared_ptr<const std::vector<Listener>>;

  // A ring of at most kCapacity objects, oldest first.
  struct Pool {
    std::array<std::shared_ptr<BaseEventArgs>, kCapacity> ring;
    std::size_t head = 0;
    std::size_t count = 0;
    bool contains(const BaseEventArgs* args) const;
    void push(std::shared_ptr<BaseEventArgs> args);
    std::shared_ptr<BaseEventArgs> popOldest();
  };

  ListenerList& touch(EventKey type);
  Pool* findPool(const void* poolKey);
  void recycle(BaseEventArgs& args);
  static void removeFrom(ListenerList& list, const Listener& action);

  engine::OrderedMap<EventKey, ListenerList, EventKey::Hash> m_listeners;
  std::unordered_map<const void*, std::unique_ptr<Pool>> m_recycled;

  static inline bool s_interrupt = false;
  // One address per argument class: the key of its pool.
  template <class T>
  static inline const char s_poolKey = 0;
};

}  // namespace Tamlib::Events
