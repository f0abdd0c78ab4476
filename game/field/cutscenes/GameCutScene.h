#pragma once

#include <memory>

#include "game/data/tables/CutSceneTable.h"
#include "game/field/cutscenes/CutScene.h"

// A cut scene of the game: while it plays the player's camera touch is off (it raises
// SetActiveTouch false as it starts and true as it ends, before its done callback). It keeps
// the CutScene row it was queued by (none when queued by name).
class GameCutScene : public CutScene {
 public:
  const CutSceneRow* cutSceneRow() const { return m_cutSceneRow; }

  void initialize(const std::shared_ptr<CutSceneCreateData>& createData) override;
  void onDone() override;

 private:
  const CutSceneRow* m_cutSceneRow = nullptr;
};
