#pragma once

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the dock window: the dock whose storage it lists.
class UIDockWindowCreateData : public UIGameWindowCreateData {
 public:
  int dockId = 0;
};
