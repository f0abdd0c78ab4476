/*
 * Turns the rows of the registered ObjectPool table into pool settings, joining folder and file
 * name into one path.
 */
#include "game/data/tables/ObjectPoolTable.h"

#include "engine/base/Log.h"
#include "framework/core/helpers/FileHelper.h"
#include "game/data/tables/GameTableManager.h"

std::string ObjectPoolRow::fullPath() const { return Tamlib::FileHelper::combine(m_path, m_fileName); }

std::vector<PoolSettings::Pool> ObjectPoolTable::gamePools() {
  std::vector<PoolSettings::Pool> pools;
  GameTableManager* tables = GameTableManager::instance();
  // Tested before getTable, so that an unregistered table is logged here and gives an empty list.
  if (!tables->isRegistered(eTable::ObjectPool)) {
    engine::Log::error("The ObjectPool table is not loaded: its pools are left out");
    return pools;
  }
  const ObjectPoolTable* table = tables->getTable<ObjectPoolTable>(eTable::ObjectPool);
  if (!table) return pools;
  table->forEach<ObjectPoolRow>([&pools](int, const ObjectPoolRow* row) {
    // The values must stay in the order Pool takes them.
    if (row) pools.push_back({row->fullPath(), row->initCount(), row->maxCount(), row->isUi()});
  });
  return pools;
}
