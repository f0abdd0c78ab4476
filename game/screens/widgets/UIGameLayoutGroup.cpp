/*
 * Fetches list items from the shared pool manager, first checking that it exists; without it,
 * existPool answers false and getPoolItem gives null.
 */
#include "game/screens/widgets/UIGameLayoutGroup.h"

#include "framework/data/GamePoolManager.h"

bool UIGameLayoutGroup::existPool(std::string_view templateName) {
  return Tamlib::GamePoolManager::isInstantiated() && Tamlib::GamePoolManager::instance()->existPool(templateName);
}

Tamlib::UILayoutGroupItem* UIGameLayoutGroup::getPoolItem(std::string_view templateName) {
  if (!Tamlib::GamePoolManager::isInstantiated()) return nullptr;
  return Tamlib::GamePoolManager::instance()->pop<Tamlib::UILayoutGroupItem>(templateName);
}
