#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/services/ads/RewardedAd.h"
#include "framework/data/ads/AdMob.h"

namespace Tamlib {

// The AdMob network's rewarded unit. Each show answers once, from the frame step on the main
// thread: the ad closed after its reward, (Show, Done); closed before it, (Show, Stop); the
// loaded ad failed to show, or a load failed while an answer was pending, (Show, Fail) on the
// next frame. After a close or a failed show the next ad starts loading. A show of an
// unloaded unit answers (Show, Fail) at once. A request is ignored while the unit loads or
// shows; each request destroys the previous ad object, whose handlers go with it.
class AdMobRewarded : public AdMob {
 public:
  eUnit unitType() const override { return eUnit::Reward; }

  void request() override;
  bool isLoaded() const override { return m_reward && m_reward->isLoaded(); }
  bool show(Callback callback) override;
  void update() override;
  void onDestroy() override { releaseReward(); }

  // A retry after a failed load: 3 s of real time later, a new request when the internet
  // is reachable.
  engine::Routine coFailedToRequest();

 protected:
  // The network's events, on the network's thread: they only set flags and print.
  void handleRewardedAdLoaded();
  void handleRewardedAdFailedToLoad(const engine::AdError& error);
  void handleRewardedAdOpening();
  void handleRewardedAdFailedToShow(const engine::AdError& error);
  void handleUserEarnedReward(const engine::Reward& reward);
  void handleRewardedAdClosed();
  void handleAdPaidEvent(const engine::AdValue& value);

  std::string adapterClassName() const;
  void releaseReward();

  // Written on the main thread; the network's thread reads it under the lock.
  std::shared_ptr<engine::RewardedAd> m_reward;
  mutable std::mutex m_rewardLock;
  std::atomic<bool> m_isRecivedReward{false};
  std::atomic<bool> m_isLoading{false};
  std::atomic<bool> m_isClosed{false};
  std::atomic<bool> m_isShowFailed{false};
  std::atomic<bool> m_isLoadFailed{false};
};

}  // namespace Tamlib
