#pragma once

#include <memory>

#include "game/field/cutscenes/CutSceneManager.h"
#include "game/field/cutscenes/GameCutSceneCreateData.h"

// The game's cut-scene play list. Besides queuing by object name, it queues by CutScene
// row id (table 30): the row goes into the create data's `cutSceneRow` and its name is
// queued. A row id the table does not hold queues nothing (the table manager logs it).
class GameCutSceneManager : public CutSceneManager<GameCutSceneManager> {
 public:
  using CutSceneManager::addPlayList;
  using CutSceneManager::addPlayListFirst;

  void addPlayList(int cutsceneId, std::shared_ptr<GameCutSceneCreateData> createData);
  void addPlayListFirst(int cutsceneId, std::shared_ptr<GameCutSceneCreateData> createData);

  // Whether a manager exists and one of its cut scenes plays.
  static bool isAnyPlaying() { return isInstantiated() && instance()->isPlaying(); }
};
