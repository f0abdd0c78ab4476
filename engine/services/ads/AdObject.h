#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/Application.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/ads/AdTypes.h"

namespace engine {

// What the ad objects of the network share: the unit id, the loaded state, the lock their
// events are raised under, and the network's hold on them. The network keeps every ad
// object alive until it is destroyed, as a phone's ad service does, so an object the game
// forgets without destroying it still raises its events.
template <class Derived>
class AdObject : public std::enable_shared_from_this<Derived> {
 public:
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  const std::string& adUnitId() const { return m_adUnitId; }
  bool isLoaded() const { return m_loaded.load(std::memory_order_acquire); }
  bool isDestroyed() const {
    std::lock_guard guard(m_lock);
    return m_destroyed;
  }
  ResponseInfo getResponseInfo() const { return {std::string(AdStartupScript::LocalAdapterClassName)}; }

 protected:
  AdObject(std::string_view kind, std::string adUnitId) : m_kind(kind), m_adUnitId(std::move(adUnitId)) {}

  template <class... Args>
  static std::shared_ptr<Derived> make(Args&&... args) {
    std::shared_ptr<Derived> made(new Derived(std::forward<Args>(args)...));
    const AdObject& base = *made;
    AdService::keepAlive(&base, base.m_kind, made);
    return made;
  }

  static AdUnitScript scriptFor(const std::string& adUnitId) { return AdService::scriptFor(adUnitId); }
  static bool isOnline();
  // Runs the task on the network's thread after `seconds`.
  template <class Task>
  static void later(double seconds, Task task) {
    AdService::schedule(seconds, std::move(task));
  }

  // The answers the network gives.
  static AdError networkError() { return {2, "Network error."}; }
  static AdError noFill() { return {3, "No fill."}; }
  static AdError notReady() { return {1, "The ad has not been loaded."}; }
  static AdError showFailure() { return {4, "The ad failed to show."}; }
  static AdValue paidValue() { return {1000, AdValue::Precision::Estimated, "USD"}; }
  static Reward reward() { return {10.0, "coins"}; }

  static void recordCall(std::string call) { AdService::record(std::move(call)); }
  void record(std::string_view action) const {
    AdService::record(std::string(m_kind) + " " + std::string(action) + " " + m_adUnitId);
  }

  // Runs `step` on the network's thread after `seconds`, under the object's lock, unless
  // the object has been destroyed by then.
  template <class Step>
  void deliver(double seconds, Step step) {
    std::weak_ptr<Derived> weak = this->weak_from_this();
    AdService::schedule(seconds, [weak, step = std::move(step)]() mutable {
      std::shared_ptr<Derived> self = weak.lock();
      if (!self) return;
      std::lock_guard guard(self->m_lock);
      if (self->m_destroyed) return;
      step(*self);
    });
  }

  // The load of a full-screen ad: OnAdLoaded or OnAdFailedToLoad of Derived, as the unit's
  // script says (a failure without internet).
  void loadFullScreen() {
    record("load");
    AdUnitScript script = scriptFor(adUnitId());
    m_loaded.store(false, std::memory_order_release);
    if (!isOnline()) {
      deliver(script.loadSeconds, [](Derived& ad) { ad.OnAdFailedToLoad.raise(networkError()); });
      return;
    }
    switch (script.load) {
      case AdUnitScript::Load::Fill:
        deliver(script.loadSeconds, [](Derived& ad) {
          ad.m_loaded.store(true, std::memory_order_release);
          ad.OnAdLoaded.raise();
        });
        break;
      case AdUnitScript::Load::NoFill:
        deliver(script.loadSeconds, [](Derived& ad) { ad.OnAdFailedToLoad.raise(noFill()); });
        break;
      case AdUnitScript::Load::Silent:
        break;
    }
  }

  // The start of a show, on `failed` (an error) and `opened` (no argument) of Derived: an
  // unloaded ad, or one scripted to fail, fails; otherwise it opens and reports its revenue,
  // and a loaded ad is used up. Returns the script when the ad is to close later.
  template <class Failed, class Opened>
  std::optional<AdUnitScript> openFullScreen(Failed failed, Opened opened) {
    record("show");
    AdUnitScript script = scriptFor(adUnitId());
    bool wasLoaded = m_loaded.exchange(false, std::memory_order_acq_rel);
    if (!wasLoaded || script.show == AdUnitScript::Show::FailToShow) {
      AdError error = wasLoaded ? showFailure() : notReady();
      deliver(0.0, [failed, error](Derived& ad) { failed(ad, error); });
      return std::nullopt;
    }
    deliver(0.0, [opened](Derived& ad) {
      opened(ad);
      ad.OnPaidEvent.raise(paidValue());
    });
    if (script.show == AdUnitScript::Show::Silent) return std::nullopt;
    return script;
  }

  // Marks the object destroyed and lets the network drop it; the caller holds the lock and
  // clears the events.
  void markDestroyed() {
    m_destroyed = true;
    m_loaded.store(false, std::memory_order_release);
    record("destroy");
    AdService::release(static_cast<const AdObject*>(this));
  }

  mutable std::recursive_mutex m_lock;
  std::atomic<bool> m_loaded{false};
  bool m_destroyed = false;

 private:
  std::string_view m_kind;
  std::string m_adUnitId;
};

template <class Derived>
bool AdObject<Derived>::isOnline() {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

}  // namespace engine
