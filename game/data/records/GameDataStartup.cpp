/*
 * Starts the pools, then the records. Each half has its own order: the pool source is set before
 * the pools initialize, and the records are registered by initialize before loadOrCreate goes
 * through them.
 */
#include "game/data/records/GameDataStartup.h"

#include "framework/data/GamePoolManager.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/settings/AESSettings.h"
#include "game/data/tables/ObjectPoolTable.h"

void GameDataStartup::startPoolsAndRecords() {
  Tamlib::GamePoolManager::setTablePools(&ObjectPoolTable::gamePools);
  Tamlib::GamePoolManager::instance()->initialize();
  const AESSettings::Crypto& crypto = AESSettings::instance()->db();
  GameDatabaseManager* records = GameDatabaseManager::instance();
  records->initialize(GameDatabaseManager::eMode::File, crypto.key, crypto.iv);
  records->loadOrCreate();
}
