#pragma once

#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/shop/UIShopWindow.h"

// The arguments of the shop: the page it opens on.
class UIShopWindowCreateData : public UIGameWindowCreateData {
 public:
  UIShopWindow::eTab tab = UIShopWindow::eTab::ManagerBox;
};
