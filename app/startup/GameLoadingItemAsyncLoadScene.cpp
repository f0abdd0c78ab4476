#include "app/startup/GameLoadingItemAsyncLoadScene.h"

#include "game/data/services/GameSceneManager.h"

void GameLoadingItemAsyncLoadScene::run(Tamlib::Loading::ProgressCallback progress) {
  // The scene manager needs a callback; a step run without one still switches.
  if (!progress) progress = [](float) {};
  GameSceneManager::instance()->asyncLoadScene(sceneName(), std::move(progress), loadSceneData());
}
