/*
 * Runs the base scene's set-up, then passes the four canvas tags to the start-window hook if one
 * is set.
 */
#include "app/UIGameScene.h"

#include "app/GameSceneServices.h"
#include "game/data/NameConstants.h"

void UIGameScene::initialize() {
  UIScene::initialize();
  if (const auto& startWindowManager = GameSceneServices::current().startWindowManager) {
    startWindowManager(eTag::RootCanvas, eTag::MessageBoxCanvas, eTag::TutorialCanvas, eTag::ScreenBlock);
  }
}
