/*
 * Checks when the scene-loading step reports that it is done. With GameLoadSceneData the report
 * comes once the new scene has started; with the framework's plain data it comes earlier, before
 * that scene is current.
 */
#include "app/startup/GameLoadingItemLoadScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/UIGameScene.h"
#include "engine/assets/SceneLoader.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/data/services/GameSceneManager.h"

namespace {

class GameLoadingItemLoadSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered anew for each test; TearDown takes the name out again so that it is free for the
    // next one.
    engine::SceneLoader::registerScene("StepTarget", [](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::create("SceneRoot");
      auto* ui = engine::GameObject::create("UIRoot", root->transform())->addComponent<UIGameScene>();
      root->addComponent<GameScene>()->setUI(ui);
    });
  }
  void TearDown() override { engine::SceneLoader::unregisterScene("StepTarget"); }

  // Runs the step and steps frames; the progress reported, and whether the scene had
  // started at each report.
  std::vector<std::pair<float, bool>> run(std::shared_ptr<Tamlib::LoadSceneData> data) {
    data->isUnloadUnusedAssets = false;
    std::vector<std::pair<float, bool>> reports;
    // The step and the list, which the callback holds by reference, must both outlive the frames
    // below, as a report may come during any of them.
    GameLoadingItemLoadScene step("StepTarget", data);
    step.run([&](float progress) {
      reports.emplace_back(progress, GameSceneManager::instance()->getCurrentScene<GameScene>() != nullptr);
    });
    // More frames than the scene needs to start, so a second report would show up in the list and
    // fail the comparison.
    for (int i = 0; i < 4; ++i) engine::Runtime::step(1.0f / 32.0f);
    return reports;
  }

  engine::RuntimeScope scope;
};

TEST_F(GameLoadingItemLoadSceneTest, GameLoadDataEndsTheStepOnlyOnceTheNewSceneHasStarted) {
  EXPECT_EQ(run(std::make_shared<GameLoadSceneData>()), (std::vector<std::pair<float, bool>>{{1.0f, true}}));
}

TEST_F(GameLoadingItemLoadSceneTest, OtherLoadDataEndsTheStepRightAfterTheSwitchIsAskedFor) {
  EXPECT_EQ(run(std::make_shared<Tamlib::LoadSceneData>()), (std::vector<std::pair<float, bool>>{{1.0f, false}}));
}

}  // namespace
