#pragma once

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the manager info window: the manager shown, and whether its level-up and
// go-to-shop parts stay hidden (a reward's preview).
class UIManagerInfoWindowCreateData : public UIGameWindowCreateData {
 public:
  int managerId = 0;
  bool hideUpgradeButton = false;
};
