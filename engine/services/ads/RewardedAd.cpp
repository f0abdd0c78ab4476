/*
 * Runs a rewarded ad through the shared full-screen load and show, then ends it with the reward
 * and the close.
 */
#include "engine/services/ads/RewardedAd.h"

namespace engine {

void RewardedAd::loadAd(const AdRequest& request) {
  (void)request;
  loadFullScreen();
}

void RewardedAd::show() {
  std::optional<AdUnitScript> script =
      openFullScreen([](RewardedAd& ad, const AdError& error) { ad.OnAdFailedToShow.raise(error); },
                     [](RewardedAd& ad) { ad.OnAdOpening.raise(); });
  if (!script) return;
  bool rewarded = script->show == AdUnitScript::Show::RewardThenClose;
  // One task raises both events, which fixes their order. A reward handler that destroys the ad
  // clears OnAdClosed, so the close then reaches nobody.
  deliver(script->showSeconds, [rewarded](RewardedAd& ad) {
    if (rewarded) ad.OnUserEarnedReward.raise(reward());
    ad.OnAdClosed.raise();
  });
}

void RewardedAd::destroy() {
  std::lock_guard guard(m_lock);
  if (m_destroyed) return;
  markDestroyed();
  OnAdLoaded.clear();
  OnAdFailedToLoad.clear();
  OnAdOpening.clear();
  OnAdFailedToShow.clear();
  OnUserEarnedReward.clear();
  OnAdClosed.clear();
  OnPaidEvent.clear();
}

}  // namespace engine
