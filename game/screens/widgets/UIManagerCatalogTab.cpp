/*
 * Passes the managerType getter to setTabOfKind as the value to match.
 */
#include "game/screens/widgets/UIManagerCatalogTab.h"

#include "game/screens/widgets/UIManagerCatalogTabItem.h"

void UIManagerCatalogTab::setTab(eManager type) { setTabOfKind(type, &UIManagerCatalogTabItem::managerType); }
