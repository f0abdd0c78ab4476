/*
 * Passes the item's kind getter to the shared search by kind.
 */
#include "game/screens/widgets/UIStallWindowTab.h"

#include "game/screens/widgets/UIStallWindowTabItem.h"

void UIStallWindowTab::setTab(eFieldContent type) { setTabOfKind(type, &UIStallWindowTabItem::contentType); }
