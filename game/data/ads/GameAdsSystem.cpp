/*
 * Decides what a placement id is answered with, from its AdsSystem row. Refusals and waivers are
 * answered on the spot; the rest is handed to the manager's package overload of showAds, which
 * answers later or refuses at once. For Reward rows the callback is wrapped first, so whichever
 * path answers also updates the user record.
 */
#include "game/data/ads/GameAdsSystem.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/GameTableManager.h"

using Tamlib::AdsUnit;

namespace {

constexpr int InterstitialStallId = 2;

// Without a user record the mark is skipped.
void markRewardAdShown() {
  if (UserDB* user = DBHelper::getDB<UserDB>(eDB::User)) user->setIsShowedRewardAd(true);
}

}  // namespace

void GameAdsSystem::showAds(eAdsSystem type, GameAdsManager& adsMgr, Callback callback) {
  showAds(static_cast<int>(type), adsMgr, std::move(callback));
}

void GameAdsSystem::showAds(int adsSystemId, GameAdsManager& adsMgr, Callback callback) {
  GameTableManager* tables = GameTableManager::instance();
  const AdsSystemRow* row =
      tables->isRegistered(eTable::AdsSystem) ? tables->getRow<AdsSystemRow>(eTable::AdsSystem, adsSystemId) : nullptr;
  if (!row) {
    engine::Log::warning(engine::format("Ad placement {0} has no AdsSystem row; answered false", adsSystemId));
    if (callback) callback(false);
    return;
  }
  Callback answer = std::move(callback);
  if (row->adsUnit() == AdsUnit::eUnit::Reward) {
    // Wrapped before the rules run, so an inactive or waived Reward row sets the mark as well,
    // whatever the watched value. The wrapper exists even when the caller gave no callback, so the
    // mark does not depend on one.
    answer = [callback = std::move(answer)](bool watched) {
      if (callback) callback(watched);
      markRewardAdShown();
    };
  }
  // Holds answer by reference, so it must not be called once answer has been moved into the
  // manager; each branch below does one or the other.
  auto answerNow = [&answer](bool watched) {
    if (answer) answer(watched);
  };

  // Inactive is tested before no-ads: a switched-off row answers false even to a player who owns
  // no-ads, and so grants nothing.
  if (!row->active()) {
    answerNow(false);
  } else if (row->isAffectNoads() && adsMgr.isNoAds()) {
    answerNow(true);
  } else {
    switch (row->adsUnit()) {
      case AdsUnit::eUnit::Interstitial:
        if (canShowInterstitial()) {
          adsMgr.showAds(adsMgr.interstitialPkgIds(), row->adsUnitIndex(), false, std::move(answer));
        } else {
          answerNow(false);
        }
        break;
      case AdsUnit::eUnit::Reward:
        adsMgr.showAds(adsMgr.rewardPkgIds(), row->adsUnitIndex(), true, std::move(answer));
        break;
      case AdsUnit::eUnit::None:
      case AdsUnit::eUnit::Banner:
        answerNow(false);
        break;
      default:
        // No unit of these kinds is registered: without this answer the caller would wait
        // for ever.
        engine::Log::warning(engine::format("Ad placement {0} is of kind {1}, which shows no ad; answered false",
                                            adsSystemId, row->adsUnit()));
        answerNow(false);
        break;
    }
  }
}

// A missing stall record, a missing stall 2 and a stall not yet activated all count as no.
bool GameAdsSystem::canShowInterstitial() {
  StallDB* stalls = DBHelper::getDB<StallDB>(eDB::Stall);
  StallData* stall = stalls ? stalls->get(InterstitialStallId) : nullptr;
  return stall && stall->activated;
}
