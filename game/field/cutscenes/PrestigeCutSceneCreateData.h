#pragma once

#include <string>

#include "game/field/cutscenes/GameCutSceneCreateData.h"

// The prestige cut scene's create data: the new harbour's name, as the string table gives it.
class PrestigeCutSceneCreateData : public GameCutSceneCreateData {
 public:
  std::string prestigeName;
};
