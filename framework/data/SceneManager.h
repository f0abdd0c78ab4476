#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/data/LoadSceneData.h"
#include "framework/data/Scene.h"

namespace Tamlib {

// The scene-object singleton that switches scenes, created on first use and kept across
// scene loads. A switch disposes the registered scene root, moves the names (previous :=
// current, current := the new one), collects memory, unloads unused assets when asked and
// then asks the engine for the next scene in single mode. The load data handed over stays
// here for the next scene to read until the next switch.
//
// The switch routines run on the manager's own object, which survives the load.
template <class TSelf>
class SceneManager : public MonoSingleton<TSelf> {
 public:
  using ProgressCallback = std::function<void(float progress)>;

  // Registers the running scene root (a scene does it when it starts).
  void currentScene(Scene* scene) { m_currentScene = scene; }
  LoadSceneData* loadData() const { return m_loadData.get(); }
  const std::string& prevSceneName() const { return m_prevSceneName; }

  // Switches at once. With the load data's isUnloadUnusedAssets the engine is asked for the
  // scene only after the unloading has finished (frames later), else within this call.
  // Throws std::invalid_argument without load data, before anything changes.
  void loadScene(std::string sceneName, std::shared_ptr<LoadSceneData> loadData) {
    if (!loadData) throw std::invalid_argument("loadScene needs a load data object");
    m_loadData = std::move(loadData);
    engine::startCoroutine(*this, coLoadScene(std::move(sceneName), m_loadData->isUnloadUnusedAssets));
  }

  // Switches in the background: always unloads unused assets first, then reports the
  // engine's progress below 1 once per frame and 1 exactly once, when the scene is loaded.
  // loadData may be null. Throws std::invalid_argument without a callback, before anything
  // changes.
  void asyncLoadScene(std::string sceneName, ProgressCallback callback, std::shared_ptr<LoadSceneData> loadData) {
    if (!callback) throw std::invalid_argument("asyncLoadScene needs a progress callback");
    m_loadData = std::move(loadData);
    engine::startCoroutine(*this, coAsyncLoadScene(std::move(sceneName), std::move(callback)));
  }

  bool isCurrentScene(std::string_view sceneName) const { return m_currentSceneName == sceneName; }

  template <class T>
  T* getCurrentScene() const {
    return dynamic_cast<T*>(m_currentScene.get());
  }
  template <class T>
  T* getCurrentUI() const {
    Scene* scene = getCurrentScene<Scene>();
    return scene ? scene->getUI<T>() : nullptr;
  }
  // The current scene root as a T when sceneName is the current scene's name.
  template <class T>
  bool tryGetCurrentScene(std::string_view sceneName, T*& scene) const {
    scene = nullptr;
    if (!isCurrentScene(sceneName)) return false;
    scene = getCurrentScene<T>();
    return scene != nullptr;
  }

  virtual void initialize() {}

 private:
  engine::Routine coLoadScene(std::string sceneName, bool isUnloadUnusedAssets) {
    setCurrencyScene(sceneName);
    engine::Assets::collect();
    if (isUnloadUnusedAssets) co_await coUnloadUnusedAssets();
    engine::SceneLoader::loadScene(sceneName, engine::LoadSceneMode::Single);
  }

  engine::Routine coAsyncLoadScene(std::string sceneName, ProgressCallback callback) {
    setCurrencyScene(sceneName);
    engine::Assets::collect();
    co_await coUnloadUnusedAssets();
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneLoader::loadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    if (!operation) co_return;  // not a scene: logged by the loader, nothing to report
    while (true) {
      if (operation->isDone()) {
        callback(1.0f);
        co_return;
      }
      if (operation->progress() < 1.0f) callback(operation->progress());
      co_await engine::nextFrame();
    }
  }

  engine::Routine coUnloadUnusedAssets() {
    std::shared_ptr<engine::AsyncOperation> operation = engine::Assets::unloadUnusedAssets();
    while (!operation->isDone()) co_await engine::nextFrame();
  }

  void setCurrencyScene(const std::string& sceneName) {
    disposeCurrentScene();
    m_prevSceneName = m_currentSceneName;
    m_currentSceneName = sceneName;
  }

  void disposeCurrentScene() {
    if (Scene* scene = m_currentScene.get()) {
      scene->Dispose();
      m_currentScene = nullptr;
    }
  }

  engine::Ref<Scene> m_currentScene;
  std::shared_ptr<LoadSceneData> m_loadData;
  std::string m_prevSceneName;
  std::string m_currentSceneName;
};

}  // namespace Tamlib
