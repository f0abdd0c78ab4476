#pragma once

#include "game/data/kinds/eFieldContent.h"
#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the build-skip window: the building whose build timer runs, as its kind
// (FishingSpot, Stall or Deco) and its row id.
class UIBuildSkipWindowCreateData : public UIGameWindowCreateData {
 public:
  eFieldContent type = eFieldContent::None;
  int typeId = 0;
};
