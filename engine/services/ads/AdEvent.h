#pragma once

#include <cstddef>
#include <mutex>

#include "engine/base/Delegate.h"

namespace engine {

// An event of an ad object. Handlers are added and removed on the game's thread and raised
// on the ad network's thread; all of that happens under the ad object's lock, so once the
// object is destroyed (which takes the same lock and drops every handler) no handler of it
// runs any more.
template <class... Args>
class AdEvent {
 public:
  using Handler = Delegate<void(Args...)>;

  explicit AdEvent(std::recursive_mutex& lock) : m_lock(lock) {}
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  void add(Handler handler) {
    std::lock_guard guard(m_lock);
    m_handlers.add(std::move(handler));
  }
  // Whether a handler equal to this one was removed.
  bool remove(const Handler& handler) {
    std::lock_guard guard(m_lock);
    return m_handlers.remove(handler);
  }
  std::size_t size() const {
    std::lock_guard guard(m_lock);
    return m_handlers.size();
  }

 private:
  template <class>
  friend class AdObject;
  friend class InterstitialAd;
  friend class RewardedAd;
  friend class RewardedInterstitialAd;

  // Called with the object's lock held.
  void raise(Args... args) const { m_handlers(args...); }
  void clear() { m_handlers.clear(); }

  std::recursive_mutex& m_lock;
  Multicast<void(Args...)> m_handlers;
};

}  // namespace engine
