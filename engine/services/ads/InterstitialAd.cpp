#include "engine/services/ads/InterstitialAd.h"

#include "engine/runtime/Application.h"

namespace engine {

void InterstitialAd::loadAd(const AdRequest& request) {
  (void)request;
  record("load");
  AdUnitScript script = scriptFor(adUnitId());
  m_loaded.store(false, std::memory_order_release);
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    deliver(script.loadSeconds, [](InterstitialAd& ad) { ad.OnAdFailedToLoad.raise(networkError()); });
    return;
  }
  switch (script.load) {
    case AdUnitScript::Load::Fill:
      deliver(script.loadSeconds, [](InterstitialAd& ad) {
        ad.m_loaded.store(true, std::memory_order_release);
        ad.OnAdLoaded.raise();
      });
      break;
    case AdUnitScript::Load::NoFill:
      deliver(script.loadSeconds, [](InterstitialAd& ad) { ad.OnAdFailedToLoad.raise(noFill()); });
      break;
    case AdUnitScript::Load::Silent:
      break;
  }
}

void InterstitialAd::show() {
  record("show");
  AdUnitScript script = scriptFor(adUnitId());
  if (!m_loaded.exchange(false, std::memory_order_acq_rel)) {
    deliver(0.0, [](InterstitialAd& ad) { ad.OnAdFailedToShow.raise(notReady()); });
    return;
  }
  if (script.show == AdUnitScript::Show::FailToShow) {
    deliver(0.0, [](InterstitialAd& ad) { ad.OnAdFailedToShow.raise(showFailure()); });
    return;
  }
  deliver(0.0, [](InterstitialAd& ad) {
    ad.OnAdOpening.raise();
    ad.OnPaidEvent.raise(paidValue());
  });
  if (script.show == AdUnitScript::Show::Silent) return;
  deliver(script.showSeconds, [](InterstitialAd& ad) { ad.OnAdClosed.raise(); });
}

void InterstitialAd::destroy() {
  std::lock_guard guard(m_lock);
  if (m_destroyed) return;
  markDestroyed();
  OnAdLoaded.clear();
  OnAdFailedToLoad.clear();
  OnAdOpening.clear();
  OnAdClosed.clear();
  OnAdFailedToShow.clear();
  OnPaidEvent.clear();
}

}  // namespace engine
