/*
 * Ties a scene's start and end to the game-wide managers, reached through the optional hooks of
 * GameSceneServices. Derived scenes call initialize() first and then do their own work.
 */
#include "app/scenes/GameScene.h"

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/GameSceneServices.h"
#include "engine/runtime/Time.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/services/GameSceneManager.h"

void GameScene::initialize() {
  Scene::initialize();
  GameSceneManager* manager = GameSceneManager::instance();
  manager->currentScene(this);
  engine::Time::setTimeScale(1.0f);
  // The cast gives null for no load data or another kind, and then nobody is told.
  if (auto* loadData = dynamic_cast<GameLoadSceneData*>(manager->loadData()); loadData && loadData->loadDoneCallback) {
    loadData->loadDoneCallback(1.0f);
  }
  if (const auto& initializeCutScene = GameSceneServices::current().initializeCutScene) initializeCutScene();
}

void GameScene::Dispose(bool disposing) {
  // Windows go first, then pooled copies, cut scenes and the tutorial. The base comes last, so the
  // scene still stands while they let go of it.
  if (disposing) {
    const GameSceneServices& services = GameSceneServices::current();
    if (services.disposeWindowManager) services.disposeWindowManager();
    // Handed-out pooled copies go back under their pools before this scene's objects go.
    if (Tamlib::GamePoolManager::isInstantiated()) Tamlib::GamePoolManager::instance()->Dispose();
    if (services.disposeCutScene) services.disposeCutScene();
    if (services.disposeTutorial) services.disposeTutorial();
  }
  Scene::Dispose(disposing);
}
