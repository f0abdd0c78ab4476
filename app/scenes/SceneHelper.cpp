/*
 * Builds a loading screen with two steps, leaving play and then switching scenes, and packs the
 * kind of reload and its bytes into the load data that LoadDataScene casts back.
 */
#include "app/scenes/SceneHelper.h"

#include <memory>
#include <string>

#include "app/scenes/LoadDataLoadSceneData.h"
#include "app/startup/GameLoadingItemLoadScene.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/UILoadingScene.h"
#include "game/data/services/GameManager.h"

void SceneHelper::loadLoadDataScene(eLoadData type, std::vector<std::uint8_t> data) {
  auto loadData = std::make_shared<LoadDataLoadSceneData>();
  loadData->data = std::move(data);
  loadData->loadDataType = type;
  Tamlib::Loading::UILoadingCreateData createData;
  createData.container->add(std::make_unique<Tamlib::Loading::LoadingItemAction>(
      [] { GameManager::instance()->setMode(GameManager::eMode::None); }));
  // Added after the mode step, so that the harbour is disposed before the switch. The step shares
  // ownership of the load data, which therefore outlives this function.
  createData.container->add(std::make_unique<GameLoadingItemLoadScene>(std::string(eScene::LoadData), loadData));
  GameUILoadingManager::instance()->start<UILoadingScene>(std::string(eUILoading::UILoadingScene), createData);
}
