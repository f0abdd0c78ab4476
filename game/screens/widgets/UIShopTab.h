#pragma once

#include "framework/ui/UITab.h"
#include "game/screens/shop/UIShopWindow.h"

// The shop's tab bar: one tab per shop page, whose id is the page's UIShopWindow::eTab value.
class UIShopTab : public Tamlib::UITab {
 public:
  using UITab::setTab;

  // Selects the tab of that page; nothing when the bar has none.
  void setTab(UIShopWindow::eTab tab);
};
