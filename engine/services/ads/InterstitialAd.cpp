/*
 * Runs an interstitial through the shared full-screen load and show, adding its own close event
 * and the clearing of its handlers.
 */
#include "engine/services/ads/InterstitialAd.h"

namespace engine {

void InterstitialAd::loadAd(const AdRequest& request) {
  (void)request;
  loadFullScreen();
}

void InterstitialAd::show() {
  std::optional<AdUnitScript> script =
      openFullScreen([](InterstitialAd& ad, const AdError& error) { ad.OnAdFailedToShow.raise(error); },
                     [](InterstitialAd& ad) { ad.OnAdOpening.raise(); });
  // Counted from the show call; a failed or silent show returns no script, so no close follows.
  if (script) deliver(script->showSeconds, [](InterstitialAd& ad) { ad.OnAdClosed.raise(); });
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
