/*
 * Connects the layers at start-up: registerTemplates runs each group's registration, and
 * installPorts hands out service objects and callbacks. HarbourApp's constructor calls both,
 * templates first, so they are in place before start loads the first scene.
 */
#include "app/startup/AppInstall.h"

#include "app/platform/GameSocialManager.h"
#include "app/scenes/GameSceneCutScenes.h"
#include "app/scenes/GameSceneTemplates.h"
#include "app/scenes/GameSceneWindowManager.h"
#include "app/scenes/PlaySceneHelper.h"
#include "app/scenes/SceneHelper.h"
#include "app/startup/AppFieldServices.h"
#include "game/data/loading/LoadingTemplates.h"
#include "game/data/records/GamePauseRecords.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/WindowTemplates.h"

void AppInstall::registerTemplates() {
  GameSceneTemplates::registerAll();
  LoadingTemplates::registerAll();
  WindowTemplates::registerAll();
  FieldTemplates::registerAll();
}

void AppInstall::installPorts() {
  // Static because install is given only its address: the object has to outlive this call, and a
  // later call passes the same one again.
  static AppFieldServices fieldServices;
  PauseRecords::install(&GamePauseRecords::shared());
  FieldServices::install(&fieldServices);
  GameSceneWindowManager::install();
  GameSceneCutScenes::install();
  // The play scene's overlay canvases, for the screens and, through their port, the harbour.
  GameScreenServices& screens = GameScreenServices::current();
  // The canvas is looked up when the callback runs, not at installation, when no play scene exists
  // yet. A screen asking outside the play scene gets null.
  screens.fieldCanvas = [] { return PlaySceneHelper::getFieldCanvas(); };
  screens.viewPointCanvas = [] { return PlaySceneHelper::getVeiwPointCanvas(); };
  // The settings window's cloud copy and every reload the screens ask for.
  screens.saveData = [](GameScreenServices::CloudSaveCallback callback, std::vector<std::uint8_t> bytes) {
    GameSocialManager::instance()->saveData(std::move(callback), std::move(bytes));
  };
  // The social manager is fetched inside the callback, so installing the ports does not touch it.
  screens.loadData = [](GameScreenServices::CloudLoadCallback callback) {
    GameSocialManager::instance()->loadData(std::move(callback));
  };
  screens.loadLoadDataScene = [](eLoadData type, std::vector<std::uint8_t> bytes) {
    SceneHelper::loadLoadDataScene(type, std::move(bytes));
  };
}
