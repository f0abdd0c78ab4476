/*
 * Returns objects to the pool manager, checking that it exists.
 */
#include "game/data/GameBasePool.h"

#include "framework/data/GamePoolManager.h"

void GameBasePool::pushPool() {
  if (Tamlib::GamePoolManager::isInstantiated()) Tamlib::GamePoolManager::instance()->push(this);
}
