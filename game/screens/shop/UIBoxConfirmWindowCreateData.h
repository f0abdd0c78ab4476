#pragma once

#include <functional>

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the box purchase question: the box, how many are drawn and the purchase
// that a confirm runs.
class UIBoxConfirmWindowCreateData : public UIGameWindowCreateData {
 public:
  int managerboxId = 0;
  int count = 0;
  std::function<void()> confirmCallback;
};
