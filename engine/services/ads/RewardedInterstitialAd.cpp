/*
 * Loads through a static call that creates the ad only once the network fills it, then shows it by
 * the shared full-screen path. Failed loads pass a null ad with the error, and filled ones pass
 * the ad without an error.
 */
#include "engine/services/ads/RewardedInterstitialAd.h"

#include <utility>

namespace engine {

void RewardedInterstitialAd::load(std::string adUnitId, const AdRequest& request, LoadCompleted completion) {
  (void)request;
  // No ad object exists yet, so the line is built here in the format the member record uses.
  recordCall(std::string(Kind) + " load " + adUnitId);
  AdUnitScript script = scriptFor(adUnitId);
  if (!completion) return;
  if (!isOnline()) {
    later(script.loadSeconds, [completion = std::move(completion)] { completion(nullptr, networkError()); });
    return;
  }
  switch (script.load) {
    case AdUnitScript::Load::Fill:
      later(script.loadSeconds, [adUnitId = std::move(adUnitId), completion = std::move(completion)] {
        // Made on the network's thread when the fill is due, so liveAdCount does not include an ad
        // that is still loading.
        std::shared_ptr<RewardedInterstitialAd> ad = make(adUnitId);
        // Set before the completion runs, so the completion can show the ad straight away.
        ad->m_loaded.store(true, std::memory_order_release);
        completion(std::move(ad), std::nullopt);
      });
      break;
    case AdUnitScript::Load::NoFill:
      later(script.loadSeconds, [completion = std::move(completion)] { completion(nullptr, noFill()); });
      break;
    case AdUnitScript::Load::Silent:
      break;
  }
}

void RewardedInterstitialAd::show(std::function<void(const Reward&)> onUserEarnedReward) {
  std::optional<AdUnitScript> script = openFullScreen(
      [](RewardedInterstitialAd& ad, const AdError& error) { ad.OnAdFailedToPresentFullScreenContent.raise(error); },
      [](RewardedInterstitialAd& ad) { ad.OnAdDidPresentFullScreenContent.raise(ad.describe()); });
  if (!script) return;
  bool rewarded = script->show == AdUnitScript::Show::RewardThenClose;
  deliver(script->showSeconds,
          [rewarded, onUserEarnedReward = std::move(onUserEarnedReward)](RewardedInterstitialAd& ad) {
            // Runs under the ad's lock, before the dismissal event, and is skipped if the ad was
            // destroyed in the meantime.
            if (rewarded && onUserEarnedReward) onUserEarnedReward(reward());
            ad.OnAdDidDismissFullScreenContent.raise(ad.describe());
          });
}

void RewardedInterstitialAd::destroy() {
  std::lock_guard guard(m_lock);
  if (m_destroyed) return;
  markDestroyed();
  OnAdFailedToPresentFullScreenContent.clear();
  OnAdDidPresentFullScreenContent.clear();
  OnAdDidDismissFullScreenContent.clear();
  OnPaidEvent.clear();
}

}  // namespace engine
