/*
 * Passes clicks to the tab the item was initialised with, and writes text and looks to whichever
 * parts are set.
 */
#include "framework/ui/UITabItem.h"

namespace Tamlib {

void UITabItem::onClick() {
  if (m_tab) m_tab->setTab(m_id);
}

void UITabItem::setText(std::string text) {
  if (m_text) m_text->setText(std::move(text));
}

void UITabItem::setInfo(const UITab::ItemInfo& info) {
  if (m_bg) {
    if (!info.bg) {
      m_bg->setEnabled(false);
    } else {
      // Needed because an earlier look without a sprite may have disabled the image.
      m_bg->setEnabled(true);
      m_bg->setSprite(info.bg);
      m_bg->setColor(info.bgColor);
    }
  }
  if (m_text) m_text->setColor(info.textColor);
  if (m_item) m_item->setColor(info.itemColor);
}

}  // namespace Tamlib
