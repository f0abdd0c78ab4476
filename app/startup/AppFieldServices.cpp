/*
 * Forwards the harbour's requests to the tutorial and loading-screen singletons, keeping no state
 * of its own.
 */
#include "app/startup/AppFieldServices.h"

#include <string>

#include "app/tutorial/TutorialManager.h"
#include "game/data/loading/GameUILoadingManager.h"

void AppFieldServices::runTutorial(int tutorialId, bool forceRun) { TutorialManager::instance()->run(tutorialId, forceRun); }

bool AppFieldServices::isTutorialRunning() const { return TutorialManager::instance()->isRunning(); }

void AppFieldServices::forceDoneLoading(std::string_view loadingName, bool immediate) {
  // Without a loading manager there is no screen to end, so the request is dropped.
  if (!GameUILoadingManager::isInstantiated()) return;
  GameUILoadingManager::instance()->forceDone(std::string(loadingName), immediate);
}
