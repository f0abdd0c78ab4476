#pragma once

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the stall window: the owned stall it opens on and that stall's own
// delivery (its row's deliveryId).
class UIStallWindowCreateData : public UIGameWindowCreateData {
 public:
  int stallId = 0;
  int deliveryId = 0;
};
