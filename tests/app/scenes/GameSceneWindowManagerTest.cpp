/*
 * Checks that the window manager follows the game scenes: it works on the tagged canvases of the
 * scene that has started, and its windows are closed when that scene is left. A second test reads
 * the number of open loading screens through GameScreenServices. The window templates and the
 * installation have to be in place before the first scene switch, so SetUp does both.
 */
#include "app/scenes/GameSceneWindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/GameSceneServices.h"
#include "app/scenes/UIGameScene.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/services/GameSceneManager.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/manager/WindowTemplates.h"
#include "game/screens/messages/UIToastWindowCreateData.h"

namespace {

// A game scene with the four tagged canvases of the game's interface.
void registerScene(const char* name) {
  // SetUp asks for the same names before each test, so one that is already registered is left as
  // it is.
  if (engine::SceneLoader::isRegistered(name)) return;
  engine::SceneLoader::registerScene(name, [](engine::Scene&) {
    for (std::string_view tag : {eTag::RootCanvas, eTag::MessageBoxCanvas, eTag::TutorialCanvas, eTag::ScreenBlock}) {
      engine::GameObject* canvas = engine::GameObject::create(std::string(tag));
      canvas->setTag(std::string(tag));
      canvas->addComponent<engine::Canvas>();
      if (tag == eTag::ScreenBlock) canvas->addComponent<engine::CanvasGroup>();
    }
    engine::GameObject* root = engine::GameObject::create("SceneRoot");
    auto* ui = engine::GameObject::create("UIRoot", root->transform())->addComponent<UIGameScene>();
    root->addComponent<GameScene>()->setUI(ui);
  });
}

class GameSceneWindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    // Has to come before install(); the other way round it would wipe whatever the installation
    // puts into this table.
    GameSceneServices::current() = {};
    registerScene("TestWindowsA");
    registerScene("TestWindowsB");
    WindowTemplates::registerAll();
    GameSceneWindowManager::install();
  }
  void TearDown() override {
    GameSceneServices::current() = {};
    // SetUp empties only the other table, so this one must be emptied here or its hooks would last
    // into later tests.
    GameScreenServices::current() = {};
    engine::Assets::reset();
  }

  static void switchTo(const char* scene) {
    auto data = std::make_shared<GameLoadSceneData>();
    data->isUnloadUnusedAssets = false;
    GameSceneManager::instance()->loadScene(scene, data);
    // One frame lets the loaded scene start. A float holds 1/32 exactly, so stepped times add up
    // without rounding.
    engine::Runtime::step(1.0f / 32.0f);
  }

  engine::RuntimeScope scope;
};

TEST_F(GameSceneWindowManagerTest, EachGameSceneStartsTheManagerOnItsCanvasesAndLeavingItClosesEveryWindow) {
  switchTo("TestWindowsA");
  GameUIManager* manager = GameUIManager::instance();
  ASSERT_NE(manager->tutorialCanvas(), nullptr);
  // Both test scenes name their root "SceneRoot", so the search gives the root of the scene now
  // loaded. Comparing the scenes shows that the canvas belongs to it.
  EXPECT_EQ(manager->tutorialCanvas()->gameObject()->scene(), engine::GameObject::find("SceneRoot")->scene());

  UIToastWindowCreateData toast;
  toast.desc = "Saved";
  WindowHelper::openToastWindow(toast);
  // Makes sure there is a window to close; without it the count of 0 after the switch would prove
  // nothing.
  EXPECT_EQ(manager->windowCount(), 1);

  switchTo("TestWindowsB");
  EXPECT_EQ(GameUIManager::instance(), manager);  // kept across scene loads
  EXPECT_EQ(manager->windowCount(), 0);
  // The order is checked apart from the count, since an entry left in it could still point to a
  // window that is gone.
  EXPECT_TRUE(manager->navigationOrder().empty());
  ASSERT_NE(manager->tutorialCanvas(), nullptr);  // the new scene's canvases
  // The search now finds the root of TestWindowsB, so a canvas kept from TestWindowsA would not
  // match.
  EXPECT_EQ(manager->getRootCanvas()->gameObject()->scene(), engine::GameObject::find("SceneRoot")->scene());
}

TEST_F(GameSceneWindowManagerTest, TheScreensCountTheOpenLoadingScreens) {
  EXPECT_EQ(GameScreenServices::getLoadingCount(), 0);  // no loading-screen manager yet
  engine::Templates::remove("UI/Loading/UITestLoading");
  engine::Templates::add("UI/Loading/UITestLoading",
                         [](engine::GameObject& root) { root.addComponent<Tamlib::Loading::UILoading>(); });
  Tamlib::Loading::UILoadingCreateData data;
  data.allowHide = false;
  // The screen is asked for by its bare name, while its template is registered under
  // "UI/Loading/".
  ASSERT_NE(GameUILoadingManager::instance()->start<Tamlib::Loading::UILoading>("UITestLoading", data), nullptr);
  EXPECT_EQ(GameScreenServices::getLoadingCount(), 1);
  // Templates are registered globally, so the test takes its own out again.
  engine::Templates::remove("UI/Loading/UITestLoading");
}

}  // namespace
