/*
 * Creates the settings' pools before the table's, so when both name the same pool the settings'
 * entry is kept and createPool leaves the table's out.
 */
#include "framework/data/GamePoolManager.h"

namespace Tamlib {

namespace {

GamePoolManager::TablePools& tablePools() {
  static GamePoolManager::TablePools source;
  return source;
}

}  // namespace

void GamePoolManager::setTablePools(TablePools source) { tablePools() = std::move(source); }

void GamePoolManager::initialize() {
  for (const PoolSettings::Pool& pool : PoolSettings::instance()->gamePools) {
    createPool(pool.resPath, pool.initCount, pool.maxCount, pool.isUI, false);
  }
  // Calling an empty std::function throws, hence the check; a source set after this call adds no
  // pools by itself.
  if (!tablePools()) return;
  for (const PoolSettings::Pool& pool : tablePools()()) {
    createPool(pool.resPath, pool.initCount, pool.maxCount, pool.isUI, false);
  }
}

void GamePoolManager::pushOrDestroy(BasePool* basePool) {
  if (!basePool) return;
  if (isInstantiated()) {
    instance()->push(basePool);
  } else {
    engine::Object::destroy(basePool->gameObject());
  }
}

}  // namespace Tamlib
