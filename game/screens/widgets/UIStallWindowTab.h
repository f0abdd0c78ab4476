#pragma once

#include "engine/base/Color.h"
#include "framework/ui/UITab.h"
#include "game/data/kinds/eFieldContent.h"

// The stall window's tab bar: one tab for the stall and one for its delivery, in the bar's
// selected and unselected colours.
class UIStallWindowTab : public Tamlib::UITab {
 public:
  using UITab::setTab;

  engine::Color selectTabColor = engine::Color::white();
  engine::Color unselectTabColor = engine::Color::white();
  engine::Color selectTabTextColor = engine::Color::white();
  engine::Color unselectTabTextColor = engine::Color::white();

  // Selects, in the bar's order, every tab of that content kind; nothing without one.
  void setTab(eFieldContent type);
};
