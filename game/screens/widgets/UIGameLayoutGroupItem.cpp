/*
 * Returns the item to the pool manager, or does nothing without one.
 */
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

#include "framework/data/GamePoolManager.h"

void UIGameLayoutGroupItem::pushPool() {
  if (Tamlib::GamePoolManager::isInstantiated()) Tamlib::GamePoolManager::instance()->push(this);
}
