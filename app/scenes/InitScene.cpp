/*
 * Takes the app from its logo screen to the first real scene through a fixed row of coroutines:
 * tables, update check, records, consent, ads, then the choice between the opening and the play
 * scene. coInit() awaits the steps in turn and moves the progress bar between them. Answers from
 * outside arrive through callbacks, which set a flag that a coroutine looks at each frame. Later
 * steps use what earlier ones loaded, such as the configuration and the user record, so the order
 * counts.
 */
#include "app/scenes/InitScene.h"

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/GameSceneServices.h"
#include "app/platform/PlatformStartup.h"
#include "app/startup/PlatformWait.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/services/AppUpdateService.h"
#include "engine/ui/Canvas.h"
#include "framework/core/helpers/ApplicationHelper.h"
#include "framework/data/consent/Ump.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/records/GameDataStartup.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"

void InitScene::initialize() {
  GameScene::initialize();
  Tamlib::Loading::UILoadingCreateData createData;
  // The logo has to stay until the next scene ends it, as the opening does with forceDone().
  createData.allowHide = false;
  m_uiLoading = GameUILoadingManager::instance()->start<UILoadingLogo>(std::string(eUILoading::UILoadingLogo), createData);
  // Runs on the scene manager and not on this scene, so the scene can go while the routine is
  // waiting; the reference passed along lets it notice.
  engine::startCoroutine(*GameSceneManager::instance(), coInit(engine::Ref<InitScene>(this)));
}

void InitScene::setProgress(float progress) {
  // Does nothing once the logo screen is gone.
  if (UILoadingLogo* logo = m_uiLoading.get()) logo->setProgress(StringHelper::get(ProcessTextId), progress);
}

// Takes the reference by value, so it lives in the coroutine itself. It is tested again after each
// wait, since the scene may have gone meanwhile. The progress values are fixed marks, not
// measurements.
engine::Routine InitScene::coInit(engine::Ref<InitScene> self) {
  if (!self) co_return;
  self->setProgress(0.0f);
  co_await engine::waitSeconds(FirstWaitSeconds);
  if (!self) co_return;
  self->setProgress(0.2f);
  co_await coInitTable();
  if (!self) co_return;
  self->setProgress(0.3f);
  co_await coCheckForUpdate(self);
  if (!self) co_return;
  self->setProgress(0.7f);
  co_await coLoadData();
  if (!self) co_return;
  self->setProgress(0.9f);
  co_await coInitUmp();
  if (!self) co_return;
  self->setProgress(1.0f);
  engine::startCoroutine(*self, coWaitLoadScene(self));
}

// The flag is shared between routine and callback, so it stays valid whichever of them ends first.
engine::Routine InitScene::coInitTable() {
  auto done = std::make_shared<bool>(false);
  GameTableManager::instance()->initialize(*GameSceneManager::instance(), nullptr, [done] {
    *done = true;
    PlatformStartup::cancelAllNotifications();
  });
  while (!*done) co_await engine::nextFrame();
}

// Ends when m_isVersionChecked is set: at once without an update, or when the player declines it.
// The answer's data is shared with the callback, which may still come after the wait has expired.
engine::Routine InitScene::coCheckForUpdate(engine::Ref<InitScene> self) {
  auto wait = std::make_shared<PlatformWait>("The app store's update check");
  auto info = std::make_shared<engine::AppUpdateService::Info>();
  engine::AppUpdateService::requestUpdateInfo([wait, info](const engine::AppUpdateService::Info& answer) {
    *info = answer;
    wait->answer();
  });
  co_await PlatformWait::coWait(wait);
  if (!self) co_return;
  // No answer in time counts as no update.
  if (!wait->isExpired() && info->succeeded && info->updateAvailable) {
    self->askForUpdate();
  } else {
    self->m_isVersionChecked = true;
  }
  while (self && !self->m_isVersionChecked) co_await engine::nextFrame();
}

void InitScene::askForUpdate() {
  const int maxCheckCount = ConfigHelper::getConfigIntValue(eConfig::VersionCheckCount);
  // Counts this showing before the question is put, so confirming and cancelling both use one up.
  if (isAlreadyVersionChecked(maxCheckCount, engine::Application::version())) {
    m_isVersionChecked = true;
    return;
  }
  engine::Ref<InitScene> self(this);
  auto cancel = [self] {
    if (self) self->m_isVersionChecked = true;
  };
  const GameSceneServices::AskConfirm& ask = GameSceneServices::current().askConfirm;
  // With nobody to ask, the start goes on as if the player had declined.
  if (!ask) {
    cancel();
    return;
  }
  // Over the logo screen, which sits on the loading manager's canvas.
  engine::Canvas* canvas = GameUILoadingManager::instance()->getCanvas();
  // Confirming leaves m_isVersionChecked unset, so the start stays where it is while the app
  // quits. Without a canvas the question goes to the usual message canvas.
  ask(canvas ? canvas->gameObject() : nullptr, StringHelper::get(UpdatePromptTextId),
      [] {
        Tamlib::ApplicationHelper::openMarket(engine::Application::identifier());
        engine::Application::quit();
      },
      cancel);
}

// Counts the prompts per app version, as the version is the key. With a limit of 3, the first
// three calls store 1, 2 and 3 and return false; the fourth finds 3 and returns true. The first
// call for a version returns false whatever the limit, even 0.
bool InitScene::isAlreadyVersionChecked(int maxCheckCount, const std::string& key) {
  if (engine::PlayerPrefs::hasKey(key)) {
    const int count = engine::PlayerPrefs::getInt(key);
    if (count >= maxCheckCount) return true;
    engine::PlayerPrefs::setInt(key, count + 1);
    return false;
  }
  engine::PlayerPrefs::setInt(key, 1);
  return false;
}

// Does its work in one go without waiting; it is a coroutine so that coInit() can await it like
// the other steps.
engine::Routine InitScene::coLoadData() {
  GameDataStartup::startPoolsAndRecords();
  co_return;
}

engine::Routine InitScene::coInitUmp() {
  // Ends with whatever status the consent service reports, or after the start-up's limit
  // with the status as it is.
  co_await Ump::coInit(std::string(TestDeviceHashedId), PlatformWait::LimitSeconds);
}

engine::Routine InitScene::coWaitLoadScene(engine::Ref<InitScene> self) {
  const UserDB* user = DBHelper::get<UserDB>();
  GameAdsManager* ads = GameAdsManager::instance();
  // A missing user record counts as not having bought off the ads.
  ads->initialize(user && user->noAds());
  // The ads bound their own start-up by the same limit (not while a consent form waits on
  // the player), after which they report themselves started without units.
  while (!GameAdsManager::instance()->initialized()) co_await engine::nextFrame();
  if (!self) co_return;
  const DebugSettings* debug = DebugSettings::instance();
  // Fetched again, because frames have passed since the first look.
  user = DBHelper::get<UserDB>();
  // The opening is skipped once it has been shown, or by the debug setting, which counts only in
  // debug mode. Without a user record it plays.
  if ((debug->isDebugMode() && debug->skipCartoon()) || (user && user->isShoweddCartoon())) {
    self->loadPlayScene();
  } else {
    self->loadCartoonScene();
  }
}

void InitScene::loadPlayScene() {
  GameSceneManager::instance()->loadScene(std::string(eScene::Play), std::make_shared<GameLoadSceneData>());
}

void InitScene::loadCartoonScene() {
  GameSceneManager::instance()->loadScene(std::string(eScene::Cartoon), std::make_shared<GameLoadSceneData>());
}
