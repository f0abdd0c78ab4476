#include "game/screens/widgets/UIManagerCatalogTab.h"

#include "game/screens/widgets/UIManagerCatalogTabItem.h"

void UIManagerCatalogTab::setTab(eManager type) {
  for (const auto& [id, item] : getItemEnumerator()) {
    const auto* tab = dynamic_cast<const UIManagerCatalogTabItem*>(item);
    if (tab && tab->managerType() == type) UITab::setTab(id);
  }
}
