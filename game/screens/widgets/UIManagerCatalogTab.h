#pragma once

#include "engine/base/Color.h"
#include "framework/ui/UITab.h"
#include "game/data/kinds/eManager.h"

// The manager catalogue's tab bar: one tab per manager kind, in the bar's selected and
// unselected colours.
class UIManagerCatalogTab : public Tamlib::UITab {
 public:
  using UITab::setTab;

  engine::Color selectTabColor = engine::Color::white();
  engine::Color unselectTabColor = engine::Color::white();
  engine::Color selectTabTextColor = engine::Color::white();
  engine::Color unselectTabTextColor = engine::Color::white();

  // Selects, in the bar's order, every tab of that manager kind; nothing without one.
  void setTab(eManager type);
};
