/*
 * Turns a row id into a play-list entry: the row is looked up, attached to the create data and
 * queued under its name by the overload that takes a name.
 */
#include "game/field/cutscenes/GameCutSceneManager.h"

#include <utility>

#include "game/data/tables/CutSceneTable.h"
#include "game/data/tables/GameTableManager.h"

namespace {

const CutSceneRow* cutSceneRow(int cutsceneId) {
  return GameTableManager::instance()->getRow<CutSceneRow>(eTable::CutScene, cutsceneId);
}

}  // namespace

void GameCutSceneManager::addPlayList(int cutsceneId, std::shared_ptr<GameCutSceneCreateData> createData) {
  const CutSceneRow* row = cutSceneRow(cutsceneId);
  if (!row) return;
  if (!createData) createData = std::make_shared<GameCutSceneCreateData>();
  // This writes into the caller's own object, so sharing one create data between two queued ids
  // would leave both with the later row.
  createData->cutSceneRow = row;
  addPlayList(row->name(), std::move(createData));
}

void GameCutSceneManager::addPlayListFirst(int cutsceneId, std::shared_ptr<GameCutSceneCreateData> createData) {
  const CutSceneRow* row = cutSceneRow(cutsceneId);
  if (!row) return;
  if (!createData) createData = std::make_shared<GameCutSceneCreateData>();
  createData->cutSceneRow = row;
  addPlayListFirst(row->name(), std::move(createData));
}
