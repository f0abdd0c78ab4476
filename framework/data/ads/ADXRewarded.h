#pragma once

#include <atomic>
#include <memory>

#include "engine/services/ads/RewardedAd.h"
#include "framework/data/ads/ADX.h"

namespace Tamlib {

// An ADX rewarded unit that holds a rewarded ad's state but has no behaviour of its own:
// never loaded, and it takes no show.
class ADXRewarded : public ADX {
 public:
  eUnit unitType() const override { return eUnit::Reward; }

 protected:
  std::shared_ptr<engine::RewardedAd> m_reward;
  std::atomic<bool> m_isRecivedReward{false};
  std::atomic<bool> m_isLoading{false};
};

}  // namespace Tamlib
