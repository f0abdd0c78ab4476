#pragma once

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the draw chances window: the box.
class UIManagerBoxWindowCreateData : public UIGameWindowCreateData {
 public:
  int managerboxId = 0;
};
