/*
 * Forwards each read to the GameTableManager singleton, so callers need only an eConfig id and no
 * table access.
 */
#include "game/data/tables/ConfigHelper.h"

#include "game/data/tables/GameTableManager.h"

std::string ConfigHelper::getConfigStringValue(eConfig id) {
  return GameTableManager::instance()->getConfigStringValue(id);
}

int ConfigHelper::getConfigIntValue(eConfig id) { return GameTableManager::instance()->getConfigIntValue(id); }

float ConfigHelper::getConfigFloatValue(eConfig id) { return GameTableManager::instance()->getConfigFloatValue(id); }
