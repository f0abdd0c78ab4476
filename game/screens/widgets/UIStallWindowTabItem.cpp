/*
 * Colours the tab first, then raises the event, so listeners run after the base select has
 * finished.
 */
#include "game/screens/widgets/UIStallWindowTabItem.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"

void UIStallWindowTabItem::select() {
  UISelectColorTabItem::select();
  Tamlib::Events::EventManagerEx::Invoke(
      Tamlib::Events::EventManager::Allocate<ShowStallWindowTabContentArgs>()->Config(
          eUIEvent::ShowStallWindowTabContent, m_contentType));
}
