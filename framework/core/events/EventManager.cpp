/*
 * Keeps one listener list per key and one pool of used argument objects per class. A raise takes
 * the key's current list, calls it in order and hands the argument object to recycle, which pools
 * it for a later Allocate. Adding or removing a listener swaps in a new list, so a raise under way
 * is not disturbed. The maps and pools have no lock and rely on use from a single thread.
 */
#include "framework/core/events/EventManager.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Tamlib::Events {
EventManager& EventManager::instance() {
  // Created once under the runtime's guard: later calls only test the guard, lock-free.
  static EventManager bus;
  return bus;
}

// Looking up a key also enters it, with a null list. Callers therefore test the list before
// reading it.
EventManager::ListenerList& EventManager::touch(EventKey type) { return m_listeners[type]; }

EventManager::Pool* EventManager::findPool(const void* poolKey) {
  auto it = m_recycled.find(poolKey);
  return it == m_recycled.end() ? nullptr : it->second.get();
}

void EventManager::AddListener(EventKey type, const Listener& action) {
  EventManager& bus = instance();
  ListenerList& list = bus.touch(type);
  if (!action) {
    engine::Log::warning("Action is null");
    return;
  }
  if (list && std::find(list->begin(), list->end(), action) != list->end()) {
    engine::Log::warning("Same action exist\xef\xbc\x9a" + std::string(type.typeName()) + "." + type.valueName());
    return;
  }
  // Lists are replaced, never changed in place, so a running raise keeps the one it took.
  auto grown = list ? std::make_shared<std::vector<Listener>>(*list) : std::make_shared<std::vector<Listener>>();
  grown->push_back(action);
  list = std::move(grown);
}

void EventManager::removeFrom(ListenerList& list, const Listener& action) {
  if (!list) return;
  auto last = std::find(list->rbegin(), list->rend(), action);
  if (last == list->rend()) return;
  auto shrunk = std::make_shared<std::vector<Listener>>(*list);
  // The distance from a reverse iterator to rend is the element's index plus one: for the last of
  // three entries it is 3, so index 2 is erased.
  shrunk->erase(shrunk->begin() + (std::distance(last, list->rend()) - 1));
  list = std::move(shrunk);
}

void EventManager::RemoveListener(EventKey type, const Listener& action) {
  if (!action) {
    engine::Log::warning("Action is null");
    return;
  }
  removeFrom(instance().touch(type), action);
}

void EventManager::RemoveListener(const Listener& action) {
  if (!action) {
    engine::Log::warning("Action is null");
    return;
  }
  for (auto& [key, list] : instance().m_listeners) {
    if (list && std::find(list->begin(), list->end(), action) != list->end()) {
      removeFrom(list, action);
      return;
    }
  }
  engine::Log::warning("A satisfied index does not exist. \xef\xbc\x81");
}

void EventManager::RemoveListener(EventKey type) { instance().m_listeners.erase(type); }

void EventManager::RemoveAllListener() {
  EventManager& bus = instance();
  bus.m_listeners.clear();
  bus.m_recycled.clear();
}

void EventManager::Invoke(BaseEventArgs& args) {
  // An interrupted raise skips recycling too: the object is neither pooled nor disposed.
  if (s_interrupt) return;
  EventManager& bus = instance();
  // Held by value, because a listener may replace this list or erase its key during the loop; a
  // reference into the map would follow that change or dangle.
  const ListenerList listeners = bus.touch(args.eventType());
  if (listeners) {
    for (const Listener& listener : *listeners) listener(&args);
  }
  bus.recycle(args);
}

void EventManager::recycle(BaseEventArgs& args) {
  // The lock yields null for an object that no shared_ptr owns, such as one on the stack.
  std::shared_ptr<BaseEventArgs> owned = args.weak_from_this().lock();
  if (!owned || !args.m_poolKey) {
    // Not made by Allocate: nothing to keep it by.
    args.Dispose();
    return;
  }
  std::unique_ptr<Pool>& pool = m_recycled[args.m_poolKey];
  if (!pool) pool = std::make_unique<Pool>();
  // A listener may raise the same object again, and the inner raise then pools it first. A second
  // entry would let Allocate hand one object to two users.
  if (pool->count >= kCapacity || pool->contains(&args)) {
    args.Dispose();
    return;
  }
  // The object goes in with its sender still set; Allocate disposes it when it takes it out again.
  pool->push(std::move(owned));
}

bool EventManager::Pool::contains(const BaseEventArgs* args) const {
  for (std::size_t i = 0; i < count; ++i) {
    // The ring wraps at its end: with head 58 and count 4 the slots visited are 58, 59, 0 and 1.
    if (ring[(head + i) % kCapacity].get() == args) return true;
  }
  return false;
}

void EventManager::Pool::push(std::shared_ptr<BaseEventArgs> args) {
  ring[(head + count) % kCapacity] = std::move(args);
  ++count;
}

std::shared_ptr<BaseEventArgs> EventManager::Pool::popOldest() {
  // Needs a count above 0, which Allocate ensures by popping from a full pool only. The move
  // leaves the slot null, so the ring no longer shares ownership.
  std::shared_ptr<BaseEventArgs> oldest = std::move(ring[head]);
  head = (head + 1) % kCapacity;
  --count;
  return oldest;
}

}  // namespace Tamlib::Events
