#include "game/screens/widgets/UIStallWindowTabItem.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/widgets/UIStallWindowTab.h"

void UIStallWindowTabItem::setLayout(engine::Image* bg, engine::Text* name) {
  m_imgBg = bg;
  m_textName = name;
}

void UIStallWindowTabItem::setColors(bool selected) {
  const auto* bar = dynamic_cast<const UIStallWindowTab*>(tab());
  if (!bar) return;
  if (engine::Image* bg = m_imgBg.get()) bg->setColor(selected ? bar->selectTabColor : bar->unselectTabColor);
  if (engine::Text* name = m_textName.get())
    name->setColor(selected ? bar->selectTabTextColor : bar->unselectTabTextColor);
}

void UIStallWindowTabItem::select() {
  setColors(true);
  Tamlib::Events::EventManagerEx::Invoke(
      Tamlib::Events::EventManager::Allocate<ShowStallWindowTabContentArgs>()->Config(
          eUIEvent::ShowStallWindowTabContent, m_contentType));
}

void UIStallWindowTabItem::unselect() { setColors(false); }

void UIStallWindowTabItem::onClick() {
  UITabItem::onClick();
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}
