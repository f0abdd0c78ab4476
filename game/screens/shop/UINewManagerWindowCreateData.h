#pragma once

#include "game/data/rules/GachaData.h"
#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the new-manager window: the one manager card granted.
class UINewManagerWindowCreateData : public UIGameWindowCreateData {
 public:
  GachaData gachaData;
};
