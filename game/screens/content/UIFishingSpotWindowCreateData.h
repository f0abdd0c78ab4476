#pragma once

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the fishing-spot window: the owned spot it opens on.
class UIFishingSpotWindowCreateData : public UIGameWindowCreateData {
 public:
  int fishingSpotId = 0;
};
