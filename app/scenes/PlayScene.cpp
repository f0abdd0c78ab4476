/*
 * Enters Core mode with the field scene's name after the base initialization.
 */
#include "app/scenes/PlayScene.h"

#include <string>

#include "game/data/services/GameManager.h"

void PlayScene::initialize() {
  GameScene::initialize();
  GameManager::instance()->setMode(GameManager::eMode::Core, std::string(FieldSceneName));
}
