/*
 * Ties a loading step's completion to the scene switch through the shared load data.
 */
#include "app/startup/GameLoadingItemLoadScene.h"

#include "app/scenes/GameLoadSceneData.h"
#include "game/data/services/GameSceneManager.h"

void GameLoadingItemLoadScene::run(Tamlib::Loading::ProgressCallback progress) {
  auto* gameData = dynamic_cast<GameLoadSceneData*>(loadSceneData().get());
  // Stored before loadScene, so the next scene finds it when it starts; copied, so progress stays
  // usable below.
  if (gameData) gameData->loadDoneCallback = progress;
  GameSceneManager::instance()->loadScene(sceneName(), loadSceneData());
  if (!gameData && progress) progress(1.0f);
}
