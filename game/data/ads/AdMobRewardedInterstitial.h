#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/services/ads/RewardedInterstitialAd.h"
#include "framework/data/ads/AdMob.h"

// The AdMob network's rewarded-interstitial unit (the game registers none). A request starts
// the network's load, whose completion keeps the ad; each show answers once, from the frame
// step on the main thread: dismissed after the reward, (Show, Done); before it, (Show, Stop);
// a loaded ad that fails to present, (Show, Fail) on the next frame. After each the next ad
// starts loading. A show of an unloaded unit answers (Show, Fail) at once; a failed load
// answers nothing. A request is ignored while the unit loads or shows; each request destroys
// the previous ad object.
class AdMobRewardedInterstitial : public Tamlib::AdMob {
 public:
  eUnit unitType() const override { return eUnit::RewardedInterstitial; }

  void request() override;
  bool isLoaded() const override;
  bool show(Callback callback) override;
  void update() override;
  void onDestroy() override;

 protected:
  // The network's answers, on the network's thread: they only set flags and print.
  void onLoaded(std::shared_ptr<engine::RewardedInterstitialAd> ad);
  void handleFailedToPresent(const engine::AdError& error);
  void handlePresented(const std::string& text);
  void handleDismissed(const std::string& text);
  void handlePaid(const engine::AdValue& value);
  void handleUserEarnedReward(const engine::Reward& reward);
  void releaseAd();

  // The load's completion reaches the unit through this link, which the unit cuts as it
  // goes: the completion may come after the unit is gone.
  struct Link {
    std::mutex mutex;
    AdMobRewardedInterstitial* unit = nullptr;
  };
  std::shared_ptr<Link> m_link;

  std::shared_ptr<engine::RewardedInterstitialAd> m_ad;  // kept by the load's completion
  mutable std::mutex m_adLock;
  std::atomic<bool> m_isRecivedReward{false};
  std::atomic<bool> m_isLoading{false};
  std::atomic<bool> m_isLoaded{false};
  std::atomic<bool> m_isClosed{false};
  std::atomic<bool> m_isShowFailed{false};
};
