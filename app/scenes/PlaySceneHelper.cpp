/*
 * Looks up the current scene's UI root afresh on each call, so no canvas pointer is kept across a
 * scene switch; callers must expect null.
 */
#include "app/scenes/PlaySceneHelper.h"

#include "app/scenes/UIPlayScene.h"
#include "game/data/services/GameSceneManager.h"

namespace {

UIPlayScene* playUI() {
  return GameSceneManager::isInstantiated() ? GameSceneManager::instance()->getCurrentUI<UIPlayScene>() : nullptr;
}

}  // namespace

engine::Canvas* PlaySceneHelper::getFieldCanvas() {
  UIPlayScene* ui = playUI();
  return ui ? ui->fieldCanvas() : nullptr;
}

engine::Canvas* PlaySceneHelper::getVeiwPointCanvas() {
  UIPlayScene* ui = playUI();
  return ui ? ui->viewPointCanvas() : nullptr;
}
