#pragma once

#include "game/screens/manager/UIGameWindow.h"

// The shop: manager boxes, gems and packages, one tab page each.
class UIShopWindow : public UIGameWindow {
 public:
  enum class eTab { ManagerBox = 0, Gem = 1, Package = 2 };
};
