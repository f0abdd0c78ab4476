/*
 * Fills the window hooks of GameSceneServices, tells the screens how many loading screens are open
 * and installs the harbour's access to the screens. The hooks fetch their manager at each call, so
 * installing them does not create it.
 */
#include "app/scenes/GameSceneWindowManager.h"

#include "app/scenes/GameSceneServices.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/ports/FieldScreens.h"
#include "game/screens/manager/GameFieldScreens.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/messages/UIMsgWindow.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"

void GameSceneWindowManager::install() {
  GameSceneServices& services = GameSceneServices::current();
  services.startWindowManager = [](std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                                   std::string_view tutorialCanvasTag, std::string_view screenBlockTag) {
    GameUIManager::instance()->initialize(rootCanvasTag, messageBoxCanvasTag, tutorialCanvasTag, screenBlockTag);
  };
  // Without the test, asking for the instance could create a manager during the scene's end.
  services.disposeWindowManager = [] {
    if (GameUIManager::isInstantiated()) GameUIManager::instance()->Dispose();
  };
  services.askConfirm = [](engine::GameObject* parent, std::string desc, std::function<void()> confirm,
                           std::function<void()> cancel) {
    UIMsgWindowCreateData createData;
    createData.customParent = parent;
    createData.desc = std::move(desc);
    createData.mode = UIMsgWindow::eMode::ConfirmAndCancle;
    createData.confirmCallback = std::move(confirm);
    createData.cancelCallback = std::move(cancel);
    // A question that cannot be put counts as cancelled, so that nothing waits on it.
    if (!GameUIManager::instance()->openWindow<UIMsgWindow>(eWindow::path(eWindow::MsgWindow), createData)) {
      if (createData.cancelCallback) createData.cancelCallback();
    }
  };
  // No loading manager means no loading screen, hence 0.
  GameScreenServices::current().loadingCount = [] {
    return GameUILoadingManager::isInstantiated() ? GameUILoadingManager::instance()->loadingCount() : 0;
  };
  // The harbour's way to the screens; it lives as long as the program.
  static GameFieldScreens fieldScreens;
  // Only the address is handed over, so the object has to be static to outlive this function.
  FieldScreens::install(&fieldScreens);
}
