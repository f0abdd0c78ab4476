/*
 * Runs the base selection first and then raises the event, so the tab's own selection code has run
 * before the event goes out.
 */
#include "game/screens/widgets/UIManagerCatalogTabItem.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"

void UIManagerCatalogTabItem::select() {
  UISelectColorTabItem::select();
  Tamlib::Events::EventManagerEx::Invoke(
      Tamlib::Events::EventManager::Allocate<ShowCatalogManagerGroupEventArgs>()->Config(
          eUIEvent::ShowCatalogManagerGroup, m_managerType));
}
