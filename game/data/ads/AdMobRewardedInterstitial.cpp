/*
 * Loads, shows and answers for one rewarded interstitial at a time. The ad's handlers only log and
 * set atomic flags; update() later turns those flags into the caller's answer and requests the
 * next ad. The ad pointer is shared under m_adLock, and a shared Link lets a late load callback
 * find out that the unit is gone.
 */
#include "game/data/ads/AdMobRewardedInterstitial.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

using Tamlib::eAdsPlayResult;
using Tamlib::eAdsShowResult;

void AdMobRewardedInterstitial::request() {
  // One load at a time, and none while an ad is showing.
  if (m_isLoading.load() || m_isShowing) return;
  m_isLoading.store(true);
  m_isLoaded.store(false);
  releaseAd();
  if (!m_link) {
    // Made once and captured by each load callback, so the link can outlive the unit.
    m_link = std::make_shared<Link>();
    m_link->unit = this;
  }
  engine::RewardedInterstitialAd::load(
      m_unitId, createAdRequest(),
      [link = m_link](std::shared_ptr<engine::RewardedInterstitialAd> ad, std::optional<engine::AdError> error) {
        (void)error;
        // Held until the callback ends, so onDestroy cannot finish detaching the unit halfway
        // through onLoaded.
        std::lock_guard guard(link->mutex);
        if (!link->unit) {
          if (ad) ad->destroy();
          return;
        }
        if (ad) link->unit->onLoaded(std::move(ad));
        // Cleared after a failed load too, or no later request would get past the first check.
        link->unit->m_isLoading.store(false);
      });
}

void AdMobRewardedInterstitial::onLoaded(std::shared_ptr<engine::RewardedInterstitialAd> ad) {
  // The handlers are attached before the ad is published, so it cannot be shown without them.
  ad->OnAdFailedToPresentFullScreenContent.add({this, &AdMobRewardedInterstitial::handleFailedToPresent});
  ad->OnAdDidPresentFullScreenContent.add({this, &AdMobRewardedInterstitial::handlePresented});
  ad->OnAdDidDismissFullScreenContent.add({this, &AdMobRewardedInterstitial::handleDismissed});
  ad->OnPaidEvent.add({this, &AdMobRewardedInterstitial::handlePaid});
  {
    std::lock_guard guard(m_adLock);
    m_ad = std::move(ad);
  }
  m_isLoaded.store(true);
}

bool AdMobRewardedInterstitial::isLoaded() const {
  std::lock_guard guard(m_adLock);
  return m_ad && m_isLoaded.load();
}

bool AdMobRewardedInterstitial::show(Callback callback) {
  if (!isLoaded()) {
    if (callback) callback(eAdsShowResult::Show, eAdsPlayResult::Fail);
    return false;
  }
  AdMob::show(std::move(callback));
  std::shared_ptr<engine::RewardedInterstitialAd> ad;
  {
    std::lock_guard guard(m_adLock);
    // The copy keeps the ad alive through show, which runs without the lock.
    ad = m_ad;
  }
  ad->show([this](const engine::Reward& reward) { handleUserEarnedReward(reward); });
  return true;
}

void AdMobRewardedInterstitial::update() {
  // exchange reads and clears the flag in one step, so each failure is answered once.
  if (m_isShowFailed.exchange(false)) {
    m_isRecivedReward.store(false);
    answerPending(eAdsShowResult::Show, eAdsPlayResult::Fail);
    request();
  }
  if (m_isClosed.exchange(false) && hasPendingAnswer()) {
    // A reward earned before closing gives Done; closing without one gives Stop.
    eAdsPlayResult played = m_isRecivedReward.exchange(false) ? eAdsPlayResult::Done : eAdsPlayResult::Stop;
    answerPending(eAdsShowResult::Show, played);
    request();
  }
}

void AdMobRewardedInterstitial::onDestroy() {
  // There is no link if nothing was ever requested.
  if (m_link) {
    std::lock_guard guard(m_link->mutex);
    m_link->unit = nullptr;
  }
  releaseAd();
}

void AdMobRewardedInterstitial::handleFailedToPresent(const engine::AdError& error) {
  engine::Log::log("Rewarded interstitial ad has failed to present. " + error.message);
  m_isShowFailed.store(true);
}

void AdMobRewardedInterstitial::handlePresented(const std::string& text) {
  engine::Log::log("Rewarded interstitial ad has presented. " + text);
}

void AdMobRewardedInterstitial::handleDismissed(const std::string& text) {
  engine::Log::log("Rewarded interstitial ad has dismissed presentation. " + text);
  m_isLoading.store(false);
  m_isClosed.store(true);
}

void AdMobRewardedInterstitial::handlePaid(const engine::AdValue& value) {
  engine::Log::log(engine::format("Rewarded interstitial ad has received a paid event. {0} {1} ({2})",
                                  value.valueMicros, value.currencyCode, value.precision));
}

void AdMobRewardedInterstitial::handleUserEarnedReward(const engine::Reward& reward) {
  engine::Log::log(engine::format("HandleUserEarnedReward event received for {0} {1}", reward.amount, reward.type));
  m_isRecivedReward.store(true);
}

void AdMobRewardedInterstitial::releaseAd() {
  std::shared_ptr<engine::RewardedInterstitialAd> previous;
  {
    std::lock_guard guard(m_adLock);
    // Taken out under the lock but destroyed after it, so destroy never runs with m_adLock held.
    previous = std::exchange(m_ad, nullptr);
  }
  if (previous) previous->destroy();
}
