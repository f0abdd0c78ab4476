/*
 * The colours live in the bar and are read at each selection change, so a colour changed there
 * shows only at the tab's next select or unselect. An item outside such a bar keeps its colours.
 */
#include "game/screens/widgets/UISelectColorTabItem.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/widgets/UISelectColorTab.h"

void UISelectColorTabItem::setLayout(engine::Image* bg, engine::Text* name) {
  m_imgBg = bg;
  m_textName = name;
}

void UISelectColorTabItem::setColors(bool selected) {
  const auto* bar = dynamic_cast<const UISelectColorTab*>(tab());
  if (!bar) return;
  if (engine::Image* bg = m_imgBg.get()) bg->setColor(selected ? bar->selectTabColor : bar->unselectTabColor);
  if (engine::Text* name = m_textName.get()) {
    name->setColor(selected ? bar->selectTabTextColor : bar->unselectTabTextColor);
  }
}

// The sound follows whatever the base click does.
void UISelectColorTabItem::onClick() {
  UITabItem::onClick();
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}
