#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ads/AdEvent.h"
#include "engine/services/ads/AdObject.h"
#include "engine/services/ads/AdTypes.h"

namespace engine {

// A rewarded ad shown between two moments of play. It is loaded through `load`, whose
// completion hands over the loaded ad or the error; `show` takes the reward callback. Each
// event carries a short text about the ad. Everything comes from the network's thread.
class RewardedInterstitialAd final : public AdObject<RewardedInterstitialAd> {
 public:
  static constexpr std::string_view Kind = "rewardedInterstitial";
  using LoadCompleted = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error)>;

  static void load(std::string adUnitId, const AdRequest& request, LoadCompleted completion);

  void show(std::function<void(const Reward&)> onUserEarnedReward);
  void destroy();

  AdEvent<const AdError&> OnAdFailedToPresentFullScreenContent{m_lock};
  AdEvent<const std::string&> OnAdDidPresentFullScreenContent{m_lock};
  AdEvent<const std::string&> OnAdDidDismissFullScreenContent{m_lock};
  AdEvent<const AdValue&> OnPaidEvent{m_lock};

 private:
  friend class AdObject<RewardedInterstitialAd>;
  explicit RewardedInterstitialAd(std::string adUnitId) : AdObject(Kind, std::move(adUnitId)) {}
  // The text the events carry.
  std::string describe() const { return std::string(Kind) + " " + adUnitId(); }
};

}  // namespace engine
