#pragma once

#include <vector>

#include "game/data/rules/GachaData.h"
#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the box opening: the box whose model is shown and the cards drawn from
// it, in draw order (already written to the manager record).
class UIManagerGachaWindowCreateData : public UIGameWindowCreateData {
 public:
  int managerboxId = 0;
  std::vector<GachaData> gachaDatas;
};
