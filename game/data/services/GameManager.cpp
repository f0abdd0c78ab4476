#include "game/data/services/GameManager.h"

#include <memory>
#include <vector>

#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/services/PauseRecords.h"

namespace {

// The first harbour root of the latest loaded scene of that name.
ICoreGame* findCoreGame(const std::string& sceneName) {
  const std::vector<engine::Scene*>& scenes = engine::World::loadedScenes();
  for (auto at = scenes.rbegin(); at != scenes.rend(); ++at) {
    engine::Scene* scene = *at;
    if (scene->name() != sceneName) continue;
    for (engine::GameObject* root : scene->getRootGameObjects()) {
      if (auto* coreGame = root->getComponentInChildren<ICoreGame>(true)) return coreGame;
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace

ICoreGame* GameManager::coreGame() const {
  if (m_isCoreGameObject && !m_coreGameObject) return nullptr;
  return m_coreGame;
}

void GameManager::setCoreGame(ICoreGame* coreGame) {
  auto* component = dynamic_cast<engine::Component*>(coreGame);
  m_coreGame = coreGame;
  m_coreGameObject = component;
  m_isCoreGameObject = component != nullptr;
}

void GameManager::setMode(eMode mode, std::string fieldSceneName) {
  const eMode previous = m_mode;
  m_mode = mode;
  ++m_loadGeneration;
  switch (mode) {
    case eMode::Core:
      startCoreGame(fieldSceneName);
      break;
    case eMode::None:
      if (ICoreGame* running = coreGame(); previous == eMode::Core && running) running->Dispose();
      setCoreGame(nullptr);
      break;
  }
}

void GameManager::startCoreGame(const std::string& fieldSceneName) {
  if (fieldSceneName.empty()) return;
  std::shared_ptr<engine::AsyncOperation> operation =
      engine::SceneLoader::loadSceneAsync(fieldSceneName, engine::LoadSceneMode::Additive);
  if (!operation) return;  // not a scene: logged by the loader
  engine::Ref<GameManager> self(this);
  operation->addCompletion([self, fieldSceneName, generation = m_loadGeneration](engine::AsyncOperation&) {
    GameManager* manager = self.get();
    // A reload may have left Core mode, or asked for another field, while this one loaded.
    if (!manager || manager->m_loadGeneration != generation || manager->m_mode != eMode::Core) return;
    ICoreGame* coreGame = findCoreGame(fieldSceneName);
    if (!coreGame) {
      engine::Log::error("GameManager: the field scene " + fieldSceneName + " holds no harbour root");
      return;
    }
    manager->setCoreGame(coreGame);
    coreGame->initialize();
    // A start settles the offline stamp as a return does: a stamp that pays nothing now is
    // cleared, or the minutes played from here on would be paid again after the next quit.
    manager->setOfflineRewardTime(false);
  });
}

void GameManager::saveByPauseOrQuit(bool pause) {
  if (pause) {
    engine::TamperResistantClock::pause();
  } else {
    engine::TamperResistantClock::resume();
  }
  setOfflineRewardTime(pause);
  saveAll(pause);
}

void GameManager::setOfflineRewardTime(bool pause) {
  PauseRecords& records = PauseRecords::current();
  if (records.exists()) records.setOfflineRewardTime(pause);
}

void GameManager::saveAll(bool pause) {
  PauseRecords& records = PauseRecords::current();
  if (!pause || !records.exists()) return;
  if (!records.saveAll()) engine::Log::error("GameManager: not every record was saved on leaving the game");
}

void GameManager::onApplicationPause(bool paused) { saveByPauseOrQuit(paused); }

void GameManager::onApplicationQuit() {
  saveByPauseOrQuit(true);
  MonoSingleton::onApplicationQuit();
}
