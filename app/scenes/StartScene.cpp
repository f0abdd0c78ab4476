#include "app/scenes/StartScene.h"

#include "app/scenes/GameLoadSceneData.h"
#include "app/platform/PlatformStartup.h"
#include "app/startup/PlatformWait.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Screen.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"

void StartScene::initialize() {
  GameScene::initialize();
  engine::Screen::setSleepTimeout(engine::Screen::NeverSleep);
  engine::Application::setTargetFrameRate(TargetFrameRate);
  GameSettings::instance()->initialize();
  DebugSettings::instance()->initialize();
  GameTableManager::instance()->loadStringTable();

  // The analytics completion comes on a service thread; the platform's start-up hands it to
  // the main thread, registers the notification channel and starts the saved-games
  // platform there, and only then reports in.
  auto wait = std::make_shared<PlatformWait>("Analytics start-up");
  PlatformStartup::start([wait] { wait->answer(); });
  engine::startCoroutine(*this, coWaitAnalytics(engine::Ref<StartScene>(this), wait));
}

engine::Routine StartScene::coWaitAnalytics(engine::Ref<StartScene> self, std::shared_ptr<PlatformWait> wait) {
  co_await PlatformWait::coWait(wait);
  // Without an answer in time the rest of the platform's start-up goes on without analytics.
  if (wait->isExpired()) PlatformStartup::finish();
  if (StartScene* scene = self.get()) scene->loadScene();
}

void StartScene::loadScene() {
  GameSceneManager::instance()->loadScene(std::string(eScene::Init), std::make_shared<GameLoadSceneData>());
}
