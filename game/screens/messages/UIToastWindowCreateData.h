#pragma once

#include <string>

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of a toast: its text, how long it stays after its opening fade (seconds of
// game time) and whether a tap closes it.
class UIToastWindowCreateData : public UIGameWindowCreateData {
 public:
  std::string desc;
  float closeDelay = 1.0f;
  bool useClickToClose = true;
};
