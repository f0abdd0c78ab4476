#pragma once

#include "game/data/kinds/eFieldContent.h"
#include "game/screens/widgets/UISelectColorTab.h"

// The stall window's tab bar: one tab for the stall and one for its delivery.
class UIStallWindowTab : public UISelectColorTab {
 public:
  using UISelectColorTab::setTab;

  // Selects, in the bar's order, every tab of that content kind; nothing without one.
  void setTab(eFieldContent type);
};
