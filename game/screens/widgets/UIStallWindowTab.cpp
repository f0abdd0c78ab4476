#include "game/screens/widgets/UIStallWindowTab.h"

#include "game/screens/widgets/UIStallWindowTabItem.h"

void UIStallWindowTab::setTab(eFieldContent type) {
  for (const auto& [id, item] : getItemEnumerator()) {
    const auto* tab = dynamic_cast<const UIStallWindowTabItem*>(item);
    if (tab && tab->contentType() == type) UITab::setTab(id);
  }
}
