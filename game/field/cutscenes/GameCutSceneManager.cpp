#include "game/field/cutscenes/GameCutSceneManager.h"

void GameCutSceneManager::initialize() {}

void GameCutSceneManager::addPlayList(std::string name, std::shared_ptr<GameCutSceneCreateData> createData) {
  (void)name, (void)createData;
}

void GameCutSceneManager::addPlayListFirst(int cutsceneId, std::shared_ptr<GameCutSceneCreateData> createData) {
  (void)cutsceneId, (void)createData;
}

void GameCutSceneManager::play() {}
