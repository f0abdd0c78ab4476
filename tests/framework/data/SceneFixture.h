/*
 * Builds small scenes in code and writes what happens to them into a shared journal, so that tests
 * can compare the exact order of events. registerScenes gives the loader one callback per name;
 * when the scene loads, the callback notes it and lets buildRoot make a root object with a UI
 * child and join the two. A scene root that starts reports itself to Switcher, and the Dispose
 * overrides write their entry before the base class runs. SceneTest empties the journal before
 * each test, and its startWith runs a frame after loading, because components start in a frame and
 * not in the load itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/SceneManager.h"

namespace scene_fixture {

// What the scenes did, in order.
inline std::vector<std::string> journal;

struct Switcher : Tamlib::SceneManager<Switcher> {};

struct TestUI : Tamlib::UIScene {
  void initialize() override { journal.push_back("ui start " + gameObject()->scene()->name()); }

 protected:
  void Dispose(bool disposing) override {
    journal.push_back("ui dispose");
    UIScene::Dispose(disposing);
  }
};
struct OtherUI : Tamlib::UIScene {};

// A game-like scene root: registers itself when it starts and notes the manager's names
// when it is disposed.
struct TestScene : Tamlib::Scene {
  bool registers = true;
  void initialize() override {
    Scene::initialize();
    if (registers) Switcher::instance()->currentScene(this);
    journal.push_back("start " + gameObject()->scene()->name());
  }

 protected:
  void Dispose(bool disposing) override {
    Switcher* manager = Switcher::instance();
    // Reads the manager's names before the base Dispose runs, so the entry shows whether they had
    // already moved on when this scene was disposed.
    journal.push_back("dispose " + gameObject()->scene()->name() + " (prev '" + manager->prevSceneName() +
                      "', still current " + (manager->isCurrentScene(gameObject()->scene()->name()) ? "yes" : "no") +
                      ")");
    Scene::Dispose(disposing);
  }
};
struct OtherScene : Tamlib::Scene {
  void initialize() override {
    Scene::initialize();
    Switcher::instance()->currentScene(this);
  }
};

template <class TScene, class TUI>
void buildRoot(bool registers = true) {
  engine::GameObject* root = engine::GameObject::create("SceneRoot");
  auto* ui = engine::GameObject::create("UIRoot", root->transform())->addComponent<TUI>();
  auto* scene = root->addComponent<TScene>();
  scene->setUI(ui);
  // Set after addComponent but before the first frame, in which initialize reads it. OtherScene
  // has no such member, so the line must be dropped at compile time for it.
  if constexpr (std::is_same_v<TScene, TestScene>) scene->registers = registers;
}

// Scenes "SceneA", "SceneB" (game-like), "Loose" (never registers), "Other" (other classes).
inline void registerScenes() {
  for (const char* name : {"SceneA", "SceneB", "Loose", "Other"}) {
    // SetUp calls this for each test, so names the loader still knows from an earlier test are
    // skipped.
    if (engine::SceneLoader::isRegistered(name)) continue;
    std::string sceneName = name;
    engine::SceneLoader::registerScene(name, [sceneName](engine::Scene&) {
      journal.push_back("load " + sceneName + " (unloads " + std::to_string(engine::Assets::unloadUnusedAssetsCount()) +
                        ")");
      if (sceneName == "Other") {
        buildRoot<OtherScene, OtherUI>();
      } else {
        buildRoot<TestScene, TestUI>(sceneName != "Loose");
      }
    });
  }
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    journal.clear();
    registerScenes();
  }
  void TearDown() override { engine::Assets::reset(); }

  // 1/32 second is exact in binary floating point, so adding up frames brings no rounding.
  static void frame() { engine::Runtime::step(1.0f / 32.0f); }
  // The app's first scene, loaded by the engine and started.
  static void startWith(const char* name) {
    engine::SceneLoader::loadScene(name);
    frame();
  }
  static std::shared_ptr<Tamlib::LoadSceneData> keepAssets() {
    auto data = std::make_shared<Tamlib::LoadSceneData>();
    // With the flag off, loadScene loads the scene before it returns instead of waiting for an
    // asset unload.
    data->isUnloadUnusedAssets = false;
    return data;
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so both run inside
  // it.
  engine::RuntimeScope scope;
};

}  // namespace scene_fixture
