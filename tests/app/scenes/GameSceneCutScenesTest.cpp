/*
 * Checks that cut scenes can be played by name through the game scene services and that the screen
 * services report them as playing. Each test loads a small registered scene through
 * GameSceneManager and then steps the engine by hand in frames of 1/32 s. The services and assets
 * are shared by the whole process, so the fixture clears them before and after each test and
 * installs the cut scene handlers in between.
 */
#include "app/scenes/GameSceneCutScenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/GameSceneServices.h"
#include "app/scenes/UIGameScene.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/motion/TimelinePlayer.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/data/services/GameSceneManager.h"
#include "game/field/cutscenes/GameCutScene.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/screens/manager/GameScreenServices.h"

namespace {

// A game scene with one inactive cut scene, "Intro", of 1 s.
void registerScene(const char* name) {
  // SetUp calls this before every test, so a name that is still registered is left as it is.
  if (engine::SceneLoader::isRegistered(name)) return;
  engine::SceneLoader::registerScene(name, [](engine::Scene&) {
    engine::GameObject* root = engine::GameObject::create("SceneRoot");
    auto* ui = engine::GameObject::create("UIRoot", root->transform())->addComponent<UIGameScene>();
    root->addComponent<GameScene>()->setUI(ui);

    engine::GameObject* intro = engine::GameObject::create("Intro");
    intro->setActive(false);
    auto* cutScene = intro->addComponent<GameCutScene>();
    auto* timeline = intro->addComponent<engine::TimelinePlayer>();
    timeline->setDuration(1.0);
    // The signal sits at the very end of the 1 s timeline and calls onDone, which is how the cut
    // scene learns that it is over.
    timeline->addSignal(1.0, "onDone", cutScene, &CutScene::onDone);
    cutScene->setPlayableDirector(timeline);
  });
}

class GameSceneCutScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    // Cleared before install() below, because clearing afterwards would remove the handlers it
    // sets.
    GameSceneServices::current() = {};
    registerScene("TestCutScenesA");
    registerScene("TestCutScenesB");
    GameSceneCutScenes::install();
  }
  void TearDown() override {
    GameSceneServices::current() = {};
    GameScreenServices::current() = {};
    engine::Assets::reset();
  }

  static void switchTo(const char* scene) {
    auto data = std::make_shared<GameLoadSceneData>();
    data->isUnloadUnusedAssets = false;
    GameSceneManager::instance()->loadScene(scene, data);
    // The tests expect the new scene to be in place after this one frame.
    engine::Runtime::step(1.0f / 32.0f);
  }
  static void play(const char* name, int& done) {
    // The counter is captured by reference, so it must outlive the cut scene that may still call
    // back.
    GameSceneServices::current().playCutScene(name, [&done] { ++done; });
  }

  engine::RuntimeScope scope;
  engine::LogCapture log;
};

TEST_F(GameSceneCutScenesTest, AGameScenePlaysItsCutSceneByNameAndTheScreensSeeItPlaying) {
  switchTo("TestCutScenesA");
  int done = 0;
  play("Intro", done);
  EXPECT_TRUE(GameScreenServices::cutScenePlaying());
  // 40 frames of 1/32 s make 1.25 s. The timeline ends at frame 32, and the 8 frames left would
  // show a callback that came twice.
  for (int frame = 0; frame < 40; ++frame) engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(GameScreenServices::cutScenePlaying());
}

TEST_F(GameSceneCutScenesTest, ACutSceneTheSceneDoesNotHaveCountsAsEndedAtOnce) {
  switchTo("TestCutScenesA");
  int done = 0;
  play("CartoonCutScene", done);
  // No frame is stepped between the call and this check, so the callback must run inside the call
  // itself. A caller waiting for a cut scene the scene lacks is thus not left waiting.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(GameScreenServices::cutScenePlaying());
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "CartoonCutScene")) << log.text();
}

TEST_F(GameSceneCutScenesTest, LeavingASceneForgetsItsCutScenesAndTheNextSceneCollectsItsOwn) {
  switchTo("TestCutScenesA");
  int done = 0;
  play("Intro", done);
  // Used only to show that a cut scene was playing. The pointer belongs to the first scene and is
  // not touched after the switch.
  CutScene* first = GameCutSceneManager::instance()->curCutScene();
  ASSERT_NE(first, nullptr);

  switchTo("TestCutScenesB");
  GameCutSceneManager* manager = GameCutSceneManager::instance();
  EXPECT_FALSE(manager->isPlaying());
  EXPECT_EQ(manager->curCutScene(), nullptr);
  ASSERT_NE(manager->find("Intro"), nullptr);
  // Both scenes have an "Intro", so finding the name is not enough. Comparing its scene with that
  // of the present root shows that it is the second scene's own.
  EXPECT_EQ(manager->find("Intro")->gameObject()->scene(), engine::GameObject::find("SceneRoot")->scene());
  EXPECT_EQ(done, 0) << "the cut scene that was playing is forgotten with its callbacks";
}

}  // namespace
