/*
 * Routes the disposal of pooled game objects through one static call.
 */
#include "game/data/services/GameBasePool.h"

#include "framework/data/GamePoolManager.h"

void GameBasePool::pushPool() { Tamlib::GamePoolManager::pushOrDestroy(this); }
