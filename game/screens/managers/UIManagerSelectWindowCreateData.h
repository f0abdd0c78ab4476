#pragma once

#include "game/data/kinds/eManager.h"
#include "game/data/records/player/SlotLocationData.h"
#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the manager select window: the kind of managers offered and the slot
// they go into.
class UIManagerSelectWindowCreateData : public UIGameWindowCreateData {
 public:
  eManager managerType = eManager::FishingSpot;
  SlotLocationData slotLocation;
};
