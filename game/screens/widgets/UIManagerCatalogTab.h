#pragma once

#include "game/data/kinds/eManager.h"
#include "game/screens/widgets/UISelectColorTab.h"

// The manager catalogue's tab bar: one tab per manager kind.
class UIManagerCatalogTab : public UISelectColorTab {
 public:
  using UISelectColorTab::setTab;

  // Selects, in the bar's order, every tab of that manager kind; nothing without one.
  void setTab(eManager type);
};
