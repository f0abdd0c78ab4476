/*
 * Ties a page's visibility to its tab's selection; a tab without a page still takes the click and
 * plays the sound.
 */
#include "game/screens/widgets/UIShopTabItem.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"

void UIShopTabItem::select() {
  if (engine::GameObject* page = m_itemPanel.get()) page->setActive(true);
}

void UIShopTabItem::unselect() {
  if (engine::GameObject* page = m_itemPanel.get()) page->setActive(false);
}

void UIShopTabItem::onClick() {
  UITabItem::onClick();
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}
