#include "game/data/records/GamePauseRecords.h"

#include "engine/base/Log.h"
#include "engine/base/EnumNames.h"
#include "engine/objects/Object.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/RecordTables.h"
#include "game/data/records/player/OfflineRewardDB.h"

namespace {

// The record manager's object, also while the app quits: singletons forget their instance
// on the quit, in an order the engine chooses, but the object is there until the end.
GameDatabaseManager* recordManager() {
  if (GameDatabaseManager::isInstantiated()) return GameDatabaseManager::instance();
  return engine::Object::findObjectOfType<GameDatabaseManager>();
}

}  // namespace

GamePauseRecords& GamePauseRecords::shared() {
  static GamePauseRecords records;
  return records;
}

bool GamePauseRecords::exists() const { return recordManager() != nullptr; }

void GamePauseRecords::setOfflineRewardTime(bool pause) {
  if (!exists()) return;
  GameDatabaseManager* manager = recordManager();
  OfflineRewardDB* offline =
      manager ? manager->getDB<OfflineRewardDB>(engine::enumName(eDB::OfflineReward)) : nullptr;
  if (!offline) {
    engine::Log::error("Record OfflineReward is not loaded; the offline time is not stamped");
    return;
  }
  if (pause) {
    if (!offline->lastOfflineTime) offline->lastOfflineTime = recordClockNow();
  } else if (!offline->canReward()) {
    offline->lastOfflineTime.reset();
  }
}

bool GamePauseRecords::saveAll() {
  GameDatabaseManager* manager = recordManager();
  return manager && manager->saveAll().allSaved();
}
