/*
 * Turns the time since the last background stamp into gold: canReward decides whether a return
 * qualifies, and getReward counts the amount. Both only read the records, so the stamp stays as it
 * is and the same absence can be counted again until the stamp changes.
 */
#include "game/data/records/player/OfflineRewardDB.h"

#include <algorithm>
#include <cmath>

#include "game/data/records/DBHelper.h"
#include "game/data/services/GameManager.h"
#include "game/data/records/RecordTables.h"
#include "game/data/records/field/StallDB.h"

bool OfflineRewardDB::canReward() const {
  const StallDB* stalls = DBHelper::getDB<StallDB>(eDB::Stall);
  if (!stalls || stalls->getActivateCount() == 0) return false;
  if (!lastOfflineTime) return false;
  double away = (recordClockNow() - *lastOfflineTime).totalSeconds();
  return away >= recordConfigFloat(eConfig::MinOfflineRewardTime);
}

BigInteger OfflineRewardDB::getReward() const {
  if (!lastOfflineTime) return 0;
  double away = (recordClockNow() - *lastOfflineTime).totalSeconds();
  double seconds = std::min(away, static_cast<double>(recordConfigFloat(eConfig::MaxOfflineRewardTime)));
  ICoreGame* coreGame = GameManager::isInstantiated() ? GameManager::instance()->coreGame() : nullptr;
  if (!coreGame) {
    engine::Log::warning("OfflineRewardDB: no harbour runs, so there is no reward to count");
    return 0;
  }
  // A stamp later than clock now (a copy from another device) counts as no time away.
  long halfMinutes = std::max(0L, static_cast<long>(std::trunc(seconds / 60.0 * 0.5)));
  // Half the minutes away are paid: an uncapped hour gives 3600 / 60 * 0.5 = 30, so a profit of
  // 100 per minute yields 3000.
  BigInteger reward = coreGame->getTotalProfitPerMinute() * halfMinutes;
  return reward;
}
