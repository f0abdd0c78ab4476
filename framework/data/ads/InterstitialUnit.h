#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/services/ads/InterstitialAd.h"
#include "framework/core/helpers/SystemHelper.h"

namespace Tamlib {

// An interstitial unit on the network that Network (a unit base offering createAdRequest)
// stands for. Each show answers once, from the frame step on the main thread:
// - the ad closed: (Show, Done), and the next ad starts loading;
// - the loaded ad failed to show: (Show, Fail) on the next frame, the unit stops showing and
//   loads again;
// - a load failed while an answer was pending: (Show, Fail) on the next frame.
// A show of an unloaded unit answers (Show, Fail) at once. A request is ignored while the
// unit loads or shows; each request destroys the previous ad object first.
template <class Network>
class InterstitialUnit : public Network {
 public:
  using typename Network::Callback;
  using typename Network::eUnit;

  eUnit unitType() const override { return eUnit::Interstitial; }

  void request() override {
    if (m_isLoading.load() || this->m_isShowing) return;
    m_isLoading.store(true);
    releaseVideo();
    std::shared_ptr<engine::InterstitialAd> video = engine::InterstitialAd::create(this->m_unitId);
    video->OnAdLoaded.add({this, &InterstitialUnit::handleVideoAdLoaded});
    video->OnAdFailedToLoad.add({this, &InterstitialUnit::handleVideoAdFailedToLoad});
    video->OnAdOpening.add({this, &InterstitialUnit::handleVideoAdOpening});
    video->OnAdClosed.add({this, &InterstitialUnit::handleVideoAdClosed});
    video->OnAdFailedToShow.add({this, &InterstitialUnit::handleVideoFailedToShow});
    {
      std::lock_guard guard(m_videoLock);
      m_video = video;
    }
    video->loadAd(this->createAdRequest());
  }

  bool isLoaded() const override { return m_video && m_video->isLoaded(); }

  bool show(Callback callback) override {
    if (!isLoaded()) {
      if (callback) callback(eAdsShowResult::Show, eAdsPlayResult::Fail);
      return false;
    }
    Network::show(std::move(callback));
    m_video->show();
    return true;
  }

  void update() override {
    if (m_isShowFailed.exchange(false)) {
      this->answerPending(eAdsShowResult::Show, eAdsPlayResult::Fail);
      request();
    }
    if (m_isLoadFailed.exchange(false)) this->answerPending(eAdsShowResult::Show, eAdsPlayResult::Fail);
    if (m_isClosed.exchange(false) && this->hasPendingAnswer()) {
      this->answerPending(eAdsShowResult::Show, eAdsPlayResult::Done);
      request();
    }
  }

  // The ad object goes with the unit, so that none of its events reaches a unit that is gone.
  void onDestroy() override { releaseVideo(); }

  // A retry after a failed load: 3 s of real time later, a new request when the internet
  // is reachable.
  engine::Routine coFailedToRequest() {
    co_await engine::waitRealSeconds(3.0);
    if (SystemHelper::isInternetReachable()) request();
  }

 protected:
  // The network's events, on the network's thread: they only set flags and print.
  void handleVideoAdLoaded() {
    engine::Log::log("HandleVideoAdLoaded event received " + adapterClassName());
    m_isLoading.store(false);
  }
  void handleVideoAdFailedToLoad(const engine::AdError& error) {
    (void)error;
    m_isLoading.store(false);
    m_isLoadFailed.store(true);
  }
  void handleVideoAdOpening() {}
  void handleVideoAdClosed() {
    m_isLoading.store(false);
    m_isClosed.store(true);
  }
  void handleVideoFailedToShow(const engine::AdError& error) {
    engine::Log::log("HandleVideoFailedToShow event received with message: " + error.message);
    m_isShowFailed.store(true);
  }

  std::string adapterClassName() const {
    std::lock_guard guard(m_videoLock);
    return m_video ? m_video->getResponseInfo().mediationAdapterClassName : std::string();
  }

  // Destroys the ad object, which drops its handlers; no event of it arrives afterwards.
  void releaseVideo() {
    std::shared_ptr<engine::InterstitialAd> previous;
    {
      std::lock_guard guard(m_videoLock);
      previous = std::exchange(m_video, nullptr);
    }
    if (previous) previous->destroy();
  }

  // Written on the main thread; the network's thread reads it under the lock.
  std::shared_ptr<engine::InterstitialAd> m_video;
  mutable std::mutex m_videoLock;
  std::atomic<bool> m_isLoading{false};
  std::atomic<bool> m_isClosed{false};
  std::atomic<bool> m_isShowFailed{false};
  std::atomic<bool> m_isLoadFailed{false};
};

}  // namespace Tamlib
