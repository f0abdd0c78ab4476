/*
 * Fills the cut-scene hooks of GameSceneServices and the screens' question whether one plays, all
 * by forwarding to GameCutSceneManager. The hooks hold no state and look the manager up at each
 * call.
 */
#include "app/scenes/GameSceneCutScenes.h"

#include <memory>
#include <string>
#include <utility>

#include "app/scenes/GameSceneServices.h"
#include "engine/base/Log.h"
#include "game/field/cutscenes/GameCutSceneCreateData.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/screens/manager/GameScreenServices.h"

void GameSceneCutScenes::install() {
  GameSceneServices& services = GameSceneServices::current();
  services.initializeCutScene = [] { GameCutSceneManager::instance()->initialize(); };
  // The test keeps a scene's end from making a manager just to dispose it.
  services.disposeCutScene = [] {
    if (GameCutSceneManager::isInstantiated()) GameCutSceneManager::instance()->Dispose();
  };
  services.playCutScene = [](std::string_view cutSceneName, std::function<void()> done) {
    GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
    // A scene without that cut scene would wait for ever for its end: it counts as ended.
    if (!cutScenes->find(cutSceneName)) {
      engine::Log::warning("GameSceneCutScenes: no loaded scene has the cut scene " + std::string(cutSceneName) +
                           "; it counts as ended");
      // Runs done before playCutScene returns, so a caller must be ready for its next step to
      // happen inside the call.
      if (done) done();
      return;
    }
    auto createData = std::make_shared<GameCutSceneCreateData>();
    // The end callback travels with the list entry, so it must be in the data before the entry is
    // queued and played.
    createData->doneCallback = std::move(done);
    cutScenes->addPlayList(cutSceneName, std::move(createData));
    cutScenes->play();
  };
  GameScreenServices::current().isCutScenePlaying = [] { return GameCutSceneManager::isAnyPlaying(); };
}
