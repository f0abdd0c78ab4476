/*
 * Reloads the game's records between leaving play and entering it again. initialize clears the
 * play state and starts coWait, which waits, applies the load data taken from the scene manager,
 * passes the no-ads flag on and ends in loadScene. The two steps in between run inside guarded, so
 * a std::exception from either still lets control reach the switch back to play.
 */
#include "app/scenes/LoadDataScene.h"

#include <exception>
#include <memory>
#include <span>
#include <string>

#include "app/scenes/LoadDataLoadSceneData.h"
#include "app/scenes/PlayLoadSceneData.h"
#include "app/startup/GameLoadingItemLoadScene.h"
#include "engine/base/Log.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/UILoadingScene.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/timers/GameScheduleManager.h"

namespace {

// Runs one step of the reload; an error is logged and the reload goes on.
template <class Step>
void guarded(const char* what, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    engine::Log::error(std::string("LoadData: ") + what + " failed; going on to Play");
    engine::Log::exception(error);
  }
}

}  // namespace

void LoadDataScene::initialize() {
  GameScene::initialize();
  clearPrevData();
  engine::startCoroutine(*this, coWait(engine::Ref<LoadDataScene>(this)));
}

void LoadDataScene::clearPrevData() {
  GameManager::instance()->setMode(GameManager::eMode::None);
  if (GameScheduleManager::isInstantiated()) GameScheduleManager::instance()->Dispose();
}

// The wait for a loading count of 0 comes first because this scene is entered behind a loading
// screen: while that one is open, the start in loadScene would do nothing and the game would stay
// here.
engine::Routine LoadDataScene::coWait(engine::Ref<LoadDataScene> self) {
  while (GameUILoadingManager::instance()->loadingCount() > 0) co_await engine::nextFrame();
  co_await engine::waitRealSeconds(SettleSeconds);
  // The scene may have been destroyed during the waits; the reference then tests false, and
  // neither the reload nor the switch is made through it.
  if (!self) co_return;
  guarded("the reload of the records", [&] { self->applyLoadData(); });
  // Read after the records step, since a cloud copy may have changed the flag; without a UserDB
  // record the ads get false.
  guarded("handing the no-ads flag to the ads", [] {
    const UserDB* user = DBHelper::get<UserDB>();
    GameAdsManager::instance()->setNoAds(user && user->noAds());
  });
  self->loadScene();
}

void LoadDataScene::applyLoadData() {
  // The cast gives null both when there is no load data and when it is of another type, so both
  // cases take the error branch.
  const auto* loadData = dynamic_cast<const LoadDataLoadSceneData*>(GameSceneManager::instance()->loadData());
  if (!loadData) {
    engine::Log::error("LoadData: the switch carried no reload data; the records stay as they are");
    return;
  }
  switch (loadData->loadDataType) {
    case eLoadData::Reload:
      reloadData();
      break;
    case eLoadData::Cloud:
      loadCloudData(*loadData);
      break;
  }
}

void LoadDataScene::reloadData() {
  GameDatabaseManager* records = GameDatabaseManager::instance();
  const Tamlib::Database::SaveAllResult saved = records->saveAll();
  if (!saved.allSaved()) {
    engine::Log::error("LoadData: " + saved.names() +
                       " not saved, so no record is read back; the records in memory stay");
    return;
  }
  records->loadAll();
}

// applyLoadData drops the result, so a refused copy is only logged and the scene still goes on to
// Play.
bool LoadDataScene::loadCloudData(const LoadDataLoadSceneData& loadData) {
  if (loadData.data.empty()) return false;
  // The span only views the bytes held by loadData, so they must stay alive and unchanged
  // throughout the call.
  if (!GameDatabaseManager::instance()->setCloudData(std::span<const std::uint8_t>(loadData.data))) {
    engine::Log::error("LoadData: the cloud copy was refused or not every record of it was written");
    return false;
  }
  return true;
}

void LoadDataScene::loadScene() {
  Tamlib::Loading::UILoadingCreateData createData;
  // PlayLoadSceneData is a GameLoadSceneData, so the step passes its progress callback to the play
  // scene and the loading screen waits for that scene to start.
  createData.container->add(
      std::make_unique<GameLoadingItemLoadScene>(std::string(eScene::Play), std::make_shared<PlayLoadSceneData>()));
  GameUILoadingManager::instance()->start<UILoadingScene>(std::string(eUILoading::UILoadingScene), createData);
}
