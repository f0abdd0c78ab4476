/*
 * Runs the opening as a chain of callbacks: the logo's end starts the cut scene, whose end loads
 * the play scene. Each missing link is passed over by calling the next step directly, so the chain
 * reaches the play scene without it.
 */
#include "app/scenes/CartoonScene.h"

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/GameSceneServices.h"
#include "engine/objects/Ref.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameSceneManager.h"

void CartoonScene::initialize() {
  GameScene::initialize();
  GameUILoadingManager* loading = GameUILoadingManager::instance();
  const std::string logo(eUILoading::UILoadingLogo);
  // Without the logo screen (a scene opened on its own) nothing would end it: go on at once.
  if (!loading->contains(logo)) {
    playCutScene();
    return;
  }
  // The callback runs later, when this scene may be gone, so it holds a reference that it tests
  // instead of a bare this.
  loading->forceDone(logo, false, [self = engine::Ref<CartoonScene>(this)] {
    if (self) self->playCutScene();
  });
}

void CartoonScene::playCutScene() {
  const GameSceneServices::PlayCutScene& play = GameSceneServices::current().playCutScene;
  if (!play) {
    loadPlayScene();
    return;
  }
  play(CutSceneName, [self = engine::Ref<CartoonScene>(this)] {
    if (self) self->loadPlayScene();
  });
}

void CartoonScene::loadPlayScene() {
  GameSceneManager::instance()->loadScene(std::string(eScene::Play), std::make_shared<GameLoadSceneData>());
  // Without a user record nothing is marked, and the opening plays again next time.
  if (UserDB* user = DBHelper::get<UserDB>()) user->setIsShoweddCartoon(true);
}
