/*
 * Casts the page to an id and checks it before the base selects.
 */
#include "game/screens/widgets/UIShopTab.h"

void UIShopTab::setTab(UIShopWindow::eTab tab) {
  const int id = static_cast<int>(tab);
  if (existTabItem(id)) UITab::setTab(id);
}
