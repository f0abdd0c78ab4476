/*
 * Answers an ad request from its table row, testing in a fixed order: missing row, inactive row,
 * no-ads waiver, then the refusal.
 */
#include "game/data/services/GameAdsManager.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/GameTableManager.h"

void GameAdsManager::showAds(eAdsSystem placement, std::function<void(bool)> callback) {
  showAds(static_cast<int>(placement), std::move(callback));
}

void GameAdsManager::showAds(int adsSystemId, std::function<void(bool)> callback) {
  // Capturing by reference is enough because the lambda never outlives this call.
  auto answer = [&callback](bool watched) {
    if (callback) callback(watched);
  };
  const AdsSystemRow* row = 
      GameTableManager::instance()->getRow<AdsSystemRow>(eTable::AdsSystem, adsSystemId);
  if (row == nullptr) {
    engine::Log::warning("No ad placement " + std::to_string(adsSystemId));
    answer(false);
    return;
  }
  if (!row->active()) {
    answer(false);
    return;
  }
  // Tested after active(), so no-ads never turns an inactive placement into a watched one.
  if (row->isAffectNoads() && m_isNoAds) {
    answer(true);
    return;
  }
  answer(false);
}
