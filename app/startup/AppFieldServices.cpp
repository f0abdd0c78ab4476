#include "app/startup/AppFieldServices.h"

#include <string>

#include "game/data/loading/GameUILoadingManager.h"

void AppFieldServices::forceDoneLoading(std::string_view loadingName, bool immediate) {
  if (!GameUILoadingManager::isInstantiated()) return;
  GameUILoadingManager::instance()->forceDone(std::string(loadingName), immediate);
}
