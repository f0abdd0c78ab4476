#pragma once

#include <memory>
#include <string>

#include "engine/services/ads/AdEvent.h"
#include "engine/services/ads/AdObject.h"
#include "engine/services/ads/AdTypes.h"

namespace engine {

// A full-screen ad that grants a reward when watched to the end: OnUserEarnedReward comes
// before OnAdClosed. Load it, show it once; a shown ad is used up. Events come from the
// network's thread.
class RewardedAd final : public AdObject<RewardedAd> {
 public:
  static constexpr std::string_view Kind = "rewarded";

  static std::shared_ptr<RewardedAd> create(std::string adUnitId) { return make(std::move(adUnitId)); }

  void loadAd(const AdRequest& request);
  void show();
  void destroy();

  AdEvent<> OnAdLoaded{m_lock};
  AdEvent<const AdError&> OnAdFailedToLoad{m_lock};
  AdEvent<> OnAdOpening{m_lock};
  AdEvent<const AdError&> OnAdFailedToShow{m_lock};
  AdEvent<const Reward&> OnUserEarnedReward{m_lock};
  AdEvent<> OnAdClosed{m_lock};
  AdEvent<const AdValue&> OnPaidEvent{m_lock};

 private:
  friend class AdObject<RewardedAd>;
  explicit RewardedAd(std::string adUnitId) : AdObject(Kind, std::move(adUnitId)) {}
};

}  // namespace engine
