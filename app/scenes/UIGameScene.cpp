/*
 * Initializes the base UI root, then passes four canvas tags to the window manager's start
 * callback, if one is installed.
 */
#include "app/scenes/UIGameScene.h"

#include "app/scenes/GameSceneServices.h"
#include "game/data/kinds/NameConstants.h"

void UIGameScene::initialize() {
  UIScene::initialize();
  if (const auto& startWindowManager = GameSceneServices::current().startWindowManager) {
    startWindowManager(eTag::RootCanvas, eTag::MessageBoxCanvas, eTag::TutorialCanvas, eTag::ScreenBlock);
  }
}
