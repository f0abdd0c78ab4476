#include "app/scenes/GameSceneWindowManager.h"

#include "app/scenes/GameSceneServices.h"
#include "app/startup/GameUILoadingManager.h"
#include "game/data/ports/FieldScreens.h"
#include "game/screens/manager/GameFieldScreens.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/GameUIManager.h"

void GameSceneWindowManager::install() {
  GameSceneServices& services = GameSceneServices::current();
  services.startWindowManager = [](std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                                   std::string_view tutorialCanvasTag, std::string_view screenBlockTag) {
    GameUIManager::instance()->initialize(rootCanvasTag, messageBoxCanvasTag, tutorialCanvasTag, screenBlockTag);
  };
  services.disposeWindowManager = [] {
    if (GameUIManager::isInstantiated()) GameUIManager::instance()->Dispose();
  };
  GameScreenServices::current().loadingCount = [] {
    return GameUILoadingManager::isInstantiated() ? GameUILoadingManager::instance()->loadingCount() : 0;
  };
  // The harbour's way to the screens; it lives as long as the program.
  static GameFieldScreens fieldScreens;
  FieldScreens::install(&fieldScreens);
}
