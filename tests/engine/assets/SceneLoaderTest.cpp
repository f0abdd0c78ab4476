/*
 * Checks how SceneLoader swaps, adds and asynchronously builds scenes, and how asset unloading
 * reports its progress. Scenes are registered by name with a builder that creates one root object,
 * so finding that object tells whether the scene was built. Outside a frame a single load removes
 * the old scenes at once; from inside an update they last until the frame ends. Asynchronous
 * operations move on only when Runtime::step runs a frame.
 */
#include "engine/assets/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneLoader;
using engine::World;

// Loads a scene while a frame runs, from inside the behaviour's update, and checks that its
// own object is still there afterwards.
struct Loader : engine::MonoBehaviour {
  std::string target;
  // Static because the component is destroyed together with its scene at the end of the frame,
  // before the test reads the answer.
  static inline bool aliveAfterLoad = false;
  void update() override {
    if (target.empty()) return;
    // The exchange empties target before the load starts, so a further update would return early
    // instead of loading again.
    SceneLoader::loadScene(std::exchange(target, {}));
    aliveAfterLoad = GameObject::find("Loader") == gameObject();
  }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    // The names are string literals, so the pointer captured by each builder stays valid however
    // late it runs.
    for (const char* name : {"TestHarbour", "TestMenu"}) {
      SceneLoader::registerScene(name, [name](engine::Scene&) { GameObject::create(std::string(name) + "Root"); });
    }
  }
  void TearDown() override {
    SceneLoader::unregisterScene("TestHarbour");
    SceneLoader::unregisterScene("TestMenu");
    engine::Assets::reset();
  }
  static std::vector<std::string> loadedNames() {
    std::vector<std::string> names;
    for (engine::Scene* scene : World::loadedScenes()) names.push_back(scene->name());
    return names;
  }

  // As a member it is set up before SetUp and torn down after TearDown, so registering and
  // unregistering happen within it.
  engine::RuntimeScope scope;
};

TEST_F(SceneLoaderTest, SingleReplacesEveryLoadedSceneButTheSurvivingOne) {
  GameObject* old = GameObject::create("Old");
  GameObject* kept = GameObject::create("Kept");
  engine::Object::dontDestroyOnLoad(kept);
  // A Ref turns null when its object is destroyed. The raw pointer old would dangle after the load
  // and must not be used for the check.
  engine::Ref<GameObject> oldRef(old);

  engine::Scene* harbour = SceneLoader::loadScene("TestHarbour");
  ASSERT_NE(harbour, nullptr);
  EXPECT_EQ(World::activeScene(), harbour);
  EXPECT_EQ(oldRef, nullptr);
  EXPECT_NE(GameObject::find("Kept"), nullptr);
  EXPECT_NE(GameObject::find("TestHarbourRoot"), nullptr);
  // The surviving object lives in a scene of its own, which is listed after the loaded one.
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"TestHarbour", "DontDestroyOnLoad"}));
}

TEST_F(SceneLoaderTest, AdditiveKeepsTheOthersAndTheActiveScene) {
  engine::Scene* harbour = SceneLoader::loadScene("TestHarbour");
  engine::Scene* menu = SceneLoader::loadScene("TestMenu", LoadSceneMode::Additive);
  EXPECT_EQ(World::activeScene(), harbour);
  // The new root belongs to the added scene, even though the harbour is the active scene once
  // loading is over.
  EXPECT_EQ(GameObject::find("TestMenuRoot")->scene(), menu);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"TestHarbour", "TestMenu"}));
}

TEST_F(SceneLoaderTest, AnUnknownNameIsLoggedAndChangesNothing) {
  GameObject::create("Old");
  engine::LogCapture log;
  EXPECT_EQ(SceneLoader::loadScene("TestNowhere"), nullptr);
  EXPECT_EQ(SceneLoader::loadSceneAsync("TestNowhere"), nullptr);
  // One error from each of the two calls; neither touches the loaded scenes.
  EXPECT_EQ(log.count(engine::LogType::Error, "TestNowhere"), 2u);
  EXPECT_NE(GameObject::find("Old"), nullptr);
}

TEST_F(SceneLoaderTest, AsyncLoadReportsProgressBelowOneUntilTheSceneIsBuilt) {
  auto operation = SceneLoader::loadSceneAsync("TestHarbour");
  ASSERT_NE(operation, nullptr);
  std::vector<float> progress{operation->progress()};
  while (!operation->isDone()) {
    // Checked before every step: as long as the operation is not done, none of the scene's objects
    // may be visible.
    EXPECT_EQ(GameObject::find("TestHarbourRoot"), nullptr);
    engine::Runtime::step(1.0f / 32.0f);
    progress.push_back(operation->progress());
  }
  // The start gives 0, the first frame 0.5 and the second 1, so the load takes exactly two frames.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_NE(GameObject::find("TestHarbourRoot"), nullptr);
  EXPECT_EQ(World::activeScene()->name(), "TestHarbour");
}

TEST_F(SceneLoaderTest, ALoadFromInsideAFrameUnloadsTheOldSceneAtTheFrameEnd) {
  GameObject* object = GameObject::create("Loader");
  object->addComponent<Loader>()->target = "TestMenu";
  engine::Ref<GameObject> loader(object);
  // The flag outlives tests, so it is cleared to make sure a true value comes from this run.
  Loader::aliveAfterLoad = false;
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_TRUE(Loader::aliveAfterLoad);
  EXPECT_EQ(loader, nullptr);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"TestMenu"}));
}

TEST_F(SceneLoaderTest, UnloadingUnusedAssetsIsDoneInTheNextFrame) {
  auto operation = engine::Assets::unloadUnusedAssets();
  EXPECT_FALSE(operation->isDone());
  // The request is counted at the call, not when the work is done. The reset in SetUp is what
  // makes this 1.
  EXPECT_EQ(engine::Assets::unloadUnusedAssetsCount(), 1);
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->progress(), 1.0f);
}

}  // namespace
