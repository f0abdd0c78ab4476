#pragma once

#include "game/data/tables/CutSceneTable.h"
#include "game/field/cutscenes/CutSceneCreateData.h"

// A game cut scene's create data: the CutScene row it was queued by, none when it was queued
// by name.
class GameCutSceneCreateData : public CutSceneCreateData {
 public:
  const CutSceneRow* cutSceneRow = nullptr;
};
