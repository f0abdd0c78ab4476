/*
 * Runs a rewarded ad from load to answer across two threads. The ad's event handlers record what
 * happened in atomic flags, and update() later consumes those flags on the main thread, answers
 * the waiting callback and requests the next ad. A new ad is subscribed and stored before it
 * starts loading, and the old one is unsubscribed and destroyed first. The lock guards the ad
 * pointer, which the handlers read for logging.
 */
#include "framework/data/ads/AdMobRewarded.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/core/helpers/SystemHelper.h"

namespace Tamlib {

void AdMobRewarded::request() {
  // Returning while showing also protects the ad on screen, which releaseReward() would otherwise
  // destroy.
  if (m_isLoading.load() || m_isShowing) return;
  m_isLoading.store(true);
  // The previous ad object goes first: left alive and subscribed, its late events would
  // reach this unit as if they were the new ad's.
  releaseReward();
  std::shared_ptr<engine::RewardedAd> reward = engine::RewardedAd::create(m_unitId);
  reward->OnAdLoaded.add({this, &AdMobRewarded::handleRewardedAdLoaded});
  reward->OnAdFailedToLoad.add({this, &AdMobRewarded::handleRewardedAdFailedToLoad});
  reward->OnAdOpening.add({this, &AdMobRewarded::handleRewardedAdOpening});
  reward->OnAdFailedToShow.add({this, &AdMobRewarded::handleRewardedAdFailedToShow});
  reward->OnUserEarnedReward.add({this, &AdMobRewarded::handleUserEarnedReward});
  reward->OnAdClosed.add({this, &AdMobRewarded::handleRewardedAdClosed});
  reward->OnPaidEvent.add({this, &AdMobRewarded::handleAdPaidEvent});
  {
    std::lock_guard guard(m_rewardLock);
    m_reward = reward;
  }
  // Loading starts last, so even an immediate event finds its handler subscribed and m_reward
  // already pointing at the new ad.
  reward->loadAd(createAdRequest());
}

bool AdMobRewarded::show(Callback callback) {
  // The refusal is answered inside this call, before false is returned, so the callback must not
  // expect to run on a later frame.
  if (!isLoaded()) {
    if (callback) callback(eAdsShowResult::Show, eAdsPlayResult::Fail);
    return false;
  }
  AdMob::show(std::move(callback));
  m_reward->show();
  return true;
}

void AdMobRewarded::update() {
  // exchange reads and clears the flag in one step, so each event is handled once and one raised
  // just afterwards waits for the next frame. The answer precedes request(), which does nothing
  // while m_isShowing is set.
  if (m_isShowFailed.exchange(false)) {
    m_isRecivedReward.store(false);
    answerPending(eAdsShowResult::Show, eAdsPlayResult::Fail);
    request();
  }
  // No new request follows a failed load here; retrying is left to coFailedToRequest().
  if (m_isLoadFailed.exchange(false)) answerPending(eAdsShowResult::Show, eAdsPlayResult::Fail);
  if (m_isClosed.exchange(false) && hasPendingAnswer()) {
    // Taking the reward flag also clears it for the next show: earned then closed gives Done,
    // closed with the flag still false gives Stop.
    eAdsPlayResult played = m_isRecivedReward.exchange(false) ? eAdsPlayResult::Done : eAdsPlayResult::Stop;
    answerPending(eAdsShowResult::Show, played);
    request();
  }
}

engine::Routine AdMobRewarded::coFailedToRequest() {
  co_await engine::waitRealSeconds(3.0);
  // If another load began during the wait, request() sees m_isLoading and ignores this one.
  if (SystemHelper::isInternetReachable()) request();
}

void AdMobRewarded::handleRewardedAdLoaded() {
  engine::Log::log("HandleRewardedAdLoaded event received " + adapterClassName());
  m_isLoading.store(false);
}

void AdMobRewarded::handleRewardedAdFailedToLoad(const engine::AdError& error) {
  engine::Log::log("HandleRewardedAdFailedToLoad event received with message: " + error.message);
  m_isLoading.store(false);
  m_isLoadFailed.store(true);
}

void AdMobRewarded::handleRewardedAdOpening() { engine::Log::log("HandleRewardedAdOpening event received"); }

void AdMobRewarded::handleRewardedAdFailedToShow(const engine::AdError& error) {
  engine::Log::log("HandleRewardedAdFailedToShow event received with message: " + error.message);
  m_isShowFailed.store(true);
}

void AdMobRewarded::handleUserEarnedReward(const engine::Reward& reward) {
  engine::Log::log(engine::format("HandleRewardedAdRewarded event received for {0} {1}", reward.amount, reward.type));
  m_isRecivedReward.store(true);
}

void AdMobRewarded::handleRewardedAdClosed() {
  engine::Log::log("HandleRewardedAdClosed event received");
  // m_isLoading is cleared before m_isClosed is raised, so the request() update() makes on seeing
  // the close is not turned away as already loading.
  m_isLoading.store(false);
  m_isClosed.store(true);
}

void AdMobRewarded::handleAdPaidEvent(const engine::AdValue& value) {
  engine::Log::log(engine::format(
      "HandleAdPaidEvent received with ad value (in micros): {0}, precision: {1}, currency: {2} from ad network "
      "adapter {3}",
      value.valueMicros, value.precision, value.currencyCode, adapterClassName()));
}

std::string AdMobRewarded::adapterClassName() const {
  // The lock keeps the main thread from swapping m_reward while it is read here; with no ad the
  // name is empty.
  std::lock_guard guard(m_rewardLock);
  return m_reward ? m_reward->getResponseInfo().mediationAdapterClassName : std::string();
}

void AdMobRewarded::releaseReward() {
  // Only the pointer swap happens under the lock; unsubscribing and destroying run after it is
  // released, so a handler logging the adapter name is not held up by them.
  std::shared_ptr<engine::RewardedAd> previous;
  {
    std::lock_guard guard(m_rewardLock);
    previous = std::exchange(m_reward, nullptr);
  }
  if (!previous) return;
  // These removals mirror the additions in request(); a handler added there needs its removal
  // here, or it stays subscribed to the old ad.
  previous->OnAdLoaded.remove({this, &AdMobRewarded::handleRewardedAdLoaded});
  previous->OnAdFailedToLoad.remove({this, &AdMobRewarded::handleRewardedAdFailedToLoad});
  previous->OnAdOpening.remove({this, &AdMobRewarded::handleRewardedAdOpening});
  previous->OnAdFailedToShow.remove({this, &AdMobRewarded::handleRewardedAdFailedToShow});
  previous->OnUserEarnedReward.remove({this, &AdMobRewarded::handleUserEarnedReward});
  previous->OnAdClosed.remove({this, &AdMobRewarded::handleRewardedAdClosed});
  previous->OnPaidEvent.remove({this, &AdMobRewarded::handleAdPaidEvent});
  previous->destroy();
}

}  // namespace Tamlib
