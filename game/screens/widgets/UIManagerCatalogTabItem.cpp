#include "game/screens/widgets/UIManagerCatalogTabItem.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/widgets/UIManagerCatalogTab.h"

void UIManagerCatalogTabItem::setLayout(engine::Image* bg, engine::Text* name) {
  m_imgBg = bg;
  m_textName = name;
}

void UIManagerCatalogTabItem::setColors(bool selected) {
  const auto* bar = dynamic_cast<const UIManagerCatalogTab*>(tab());
  if (!bar) return;
  if (engine::Image* bg = m_imgBg.get()) bg->setColor(selected ? bar->selectTabColor : bar->unselectTabColor);
  if (engine::Text* name = m_textName.get())
    name->setColor(selected ? bar->selectTabTextColor : bar->unselectTabTextColor);
}

void UIManagerCatalogTabItem::select() {
  setColors(true);
  Tamlib::Events::EventManagerEx::Invoke(
      Tamlib::Events::EventManager::Allocate<ShowCatalogManagerGroupEventArgs>()->Config(
          eUIEvent::ShowCatalogManagerGroup, m_managerType));
}

void UIManagerCatalogTabItem::unselect() { setColors(false); }

void UIManagerCatalogTabItem::onClick() {
  UITabItem::onClick();
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}
