/*
 * Tests how GameManager::setMode loads a field scene and runs the harbour inside it, using scenes
 * that are registered here and built in code. Core stores the mode at once, but coreGame() stays
 * null until enough frames have been stepped for the load to finish; None then disposes the
 * harbour. The remaining tests disturb this order: the scene unloads, the mode changes during the
 * load, or the scene holds no harbour.
 */
#include "game/data/services/GameManager.h"

#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Runtime.h"

namespace {

// A harbour root that counts its start-ups and releases.
class CountingHarbour : public engine::MonoBehaviour, public ICoreGame {
 public:
  // Static because the scene callback creates the instance, out of the tests' reach. The counts
  // outlive a test, so SetUp sets them back to zero.
  static inline int initializeCount = 0;
  static inline int disposeCount = 0;

  void initialize() override { ++initializeCount; }
  void Dispose() override { ++disposeCount; }
  BigInteger getTotalProfitPerMinute() const override { return 0; }
};

class GameManagerModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CountingHarbour::initializeCount = 0;
    CountingHarbour::disposeCount = 0;
    // The harbour sits on a child of "Field", so the manager has to look below the scene's root
    // object to find it.
    engine::SceneLoader::registerScene("TestField", [](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::create("Field");
      engine::GameObject::create("CoreGame", root->transform())->addComponent<CountingHarbour>();
    });
    engine::SceneLoader::registerScene("EmptyField", [](engine::Scene&) { engine::GameObject::create("Field"); });
    manager = GameManager::instance();
  }
  // The registrations are held by SceneLoader and not by the fixture, so they are taken out by
  // name.
  void TearDown() override {
    engine::SceneLoader::unregisterScene("TestField");
    engine::SceneLoader::unregisterScene("EmptyField");
  }
  // Loading advances with stepped frames and not with clock time, so a test decides exactly how
  // far a load has come.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::step(1.0f / 32.0f);
  }

  engine::RuntimeScope scope;
  GameManager* manager = nullptr;
};

TEST_F(GameManagerModeTest, CoreLoadsTheFieldBesideTheSceneAndStartsItsHarbourOnceLoaded) {
  engine::GameObject::create("PlayScene");
  manager->setMode(GameManager::eMode::Core, "TestField");
  EXPECT_EQ(manager->mode(), GameManager::eMode::Core) << "stored at once";
  EXPECT_EQ(manager->coreGame(), nullptr) << "none while the field loads";

  // One frame more than the load itself takes, so that the manager can pick up the loaded scene.
  frames(engine::SceneLoader::asyncLoadFrames + 1);
  ASSERT_NE(manager->coreGame(), nullptr);
  EXPECT_EQ(CountingHarbour::initializeCount, 1);
  EXPECT_NE(engine::GameObject::find("PlayScene"), nullptr) << "loaded beside the current scene";
  // Further frames must not start the same harbour again.
  frames(10);
  EXPECT_EQ(CountingHarbour::initializeCount, 1);

  manager->setMode(GameManager::eMode::None);
  EXPECT_EQ(manager->coreGame(), nullptr);
  EXPECT_EQ(CountingHarbour::disposeCount, 1);
  manager->setMode(GameManager::eMode::None);
  EXPECT_EQ(CountingHarbour::disposeCount, 1) << "None while in None disposes nothing";
}

TEST_F(GameManagerModeTest, AHarbourWhoseFieldSceneUnloadsReadsAsNone) {
  manager->setMode(GameManager::eMode::Core, "TestField");
  frames(engine::SceneLoader::asyncLoadFrames + 1);
  ASSERT_NE(manager->coreGame(), nullptr);
  engine::SceneLoader::loadScene("EmptyField");  // a single-scene load takes the field away
  // The harbour was destroyed with its scene, so the manager has to answer null instead of a stale
  // pointer, and the switch to None below must not call Dispose on it.
  EXPECT_EQ(manager->coreGame(), nullptr);
  manager->setMode(GameManager::eMode::None);
  EXPECT_EQ(CountingHarbour::disposeCount, 0) << "nothing left to dispose";
}

// The mode is back at None before a single frame has passed, so the field arrives when nobody
// wants it. Both counters stay at 0: the harbour is neither started nor disposed.
TEST_F(GameManagerModeTest, AFieldThatLoadsAfterTheModeChangedStartsNothing) {
  manager->setMode(GameManager::eMode::Core, "TestField");
  manager->setMode(GameManager::eMode::None);
  frames(engine::SceneLoader::asyncLoadFrames + 1);
  EXPECT_EQ(manager->coreGame(), nullptr);
  EXPECT_EQ(CountingHarbour::initializeCount, 0);
  EXPECT_EQ(CountingHarbour::disposeCount, 0);
}

TEST_F(GameManagerModeTest, AFieldWithoutAHarbourIsLoggedAndLeavesCoreGameNone) {
  // Created before the load, so that it catches the error logged when the scene turns out to have
  // no harbour.
  engine::LogCapture log;
  manager->setMode(GameManager::eMode::Core, "EmptyField");
  frames(engine::SceneLoader::asyncLoadFrames + 1);
  EXPECT_EQ(manager->coreGame(), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "EmptyField")) << log.text();
}

}  // namespace
