#pragma once

#include <cstdint>
#include <vector>

#include "app/scenes/GameLoadSceneData.h"
#include "game/data/kinds/eLoadData.h"

// What the switch to the reload scene carries: the kind of reload and, for a cloud load, the
// downloaded copy (empty otherwise).
class LoadDataLoadSceneData : public GameLoadSceneData {
 public:
  std::vector<std::uint8_t> data;
  eLoadData loadDataType = eLoadData::Reload;
};
