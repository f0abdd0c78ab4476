/*
 * Switches between two small registered scenes through the scene manager and checks what a
 * GameScene does when it starts and when it is left. The services it calls are replaced by
 * recorders that append to one shared journal, so a test compares the order of calls as a list of
 * strings. A switch asks for the load and then steps one frame, in which the new scene starts. The
 * assets, the journal and the service table are shared by the whole process, so SetUp brings them
 * back to a known state before each test.
 */
#include "app/scenes/GameScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/GameSceneServices.h"
#include "app/scenes/UIGameScene.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/services/GameBasePool.h"
#include "game/data/services/GameSceneManager.h"

namespace {

// Written to by the service recorders, TestUI and the load callback. It is global because TestUI
// is made inside a scene builder that has no link to the fixture.
std::vector<std::string> journal;

struct TestUI : UIGameScene {
 protected:
  void Dispose(bool disposing) override {
    // Recorded before the base class runs, so the entry marks the start of the UI's disposal.
    journal.push_back("ui dispose");
    UIGameScene::Dispose(disposing);
  }
};

struct Boat : GameBasePool {};

// Makes createPool public, so that a test can set up a pool directly.
struct TestPools : Tamlib::GamePoolManager {
  using ObjectPoolManager::createPool;
};

void registerScenes() {
  for (const char* name : {"TestHarbour", "TestShop"}) {
    // Called before each test, so a name that is still registered is passed over.
    if (engine::SceneLoader::isRegistered(name)) continue;
    engine::SceneLoader::registerScene(name, [](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::create("SceneRoot");
      // The UI sits under the scene's root and is handed to the GameScene while the scene is still
      // being built, so the link is there before the scene starts.
      auto* ui = engine::GameObject::create("UIRoot", root->transform())->addComponent<TestUI>();
      root->addComponent<GameScene>()->setUI(ui);
    });
  }
}

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    journal.clear();
    registerScenes();
    // An empty table means no optional service at all; a test that wants the recorders calls
    // recordServices() itself.
    GameSceneServices::current() = {};
  }
  void TearDown() override {
    // Some hooks capture raw pointers to objects of the test. They are dropped here, before the
    // RuntimeScope member ends, so none of them can run while the runtime is taken down.
    GameSceneServices::current() = {};
    engine::Assets::reset();
  }

  static void recordServices() {
    GameSceneServices& services = GameSceneServices::current();
    services.startWindowManager = [](std::string_view root, std::string_view messageBox, std::string_view tutorial,
                                     std::string_view screenBlock) {
      journal.push_back("windows start " + std::string(root) + " " + std::string(messageBox) + " " +
                        std::string(tutorial) + " " + std::string(screenBlock));
    };
    services.disposeWindowManager = [] { journal.push_back("windows dispose"); };
    services.initializeCutScene = [] { journal.push_back("cut scenes start"); };
    services.disposeCutScene = [] { journal.push_back("cut scenes dispose"); };
    services.disposeTutorial = [] { journal.push_back("tutorial dispose"); };
  }
  static void switchTo(const char* scene, std::shared_ptr<Tamlib::LoadSceneData> data) {
    // Set on the shared object itself, so the caller's pointer sees the change too.
    data->isUnloadUnusedAssets = false;
    GameSceneManager::instance()->loadScene(scene, std::move(data));
    engine::Runtime::step(1.0f / 32.0f);  // the new scene starts
  }

  engine::RuntimeScope scope;
};

TEST_F(GameSceneTest, StartingRegistersTheSceneRestoresTimeAndReportsTheLoadDone) {
  struct Case {
    const char* label;
    bool gameData;
    bool withCallback;
  };
  const Case cases[] = {
      {"game load data with a callback", true, true},
      {"game load data without one", true, false},
      {"the framework's load data", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Runtime::reset();
    // Comes after the runtime reset, so anything recorded while the previous case's scene is torn
    // down does not count for this one.
    journal.clear();
    recordServices();
    // Time is stopped as if the scene before had paused it; the check at the end of the loop wants
    // it back at 1.
    engine::Time::setTimeScale(0.0f);
    std::shared_ptr<Tamlib::LoadSceneData> data;
    if (c.gameData) {
      auto gameData = std::make_shared<GameLoadSceneData>();
      if (c.withCallback) {
        gameData->loadDoneCallback = [](float progress) { journal.push_back("done " + std::to_string(progress)); };
      }
      data = gameData;
    } else {
      // Plain framework data has no callback to report to, and the scene must still start in full.
      data = std::make_shared<Tamlib::LoadSceneData>();
    }

    switchTo("TestHarbour", data);

    std::vector<std::string> expected{"windows start RootCanvas MessageBoxCanvas TutorialCanvas ScreenBlock"};
    // The report falls between the window manager's start and the cut scenes' start.
    // std::to_string writes six decimals, so a progress of 1 reads "1.000000".
    if (c.withCallback) expected.push_back("done 1.000000");
    expected.push_back("cut scenes start");
    EXPECT_EQ(journal, expected);
    EXPECT_NE(GameSceneManager::instance()->getCurrentScene<GameScene>(), nullptr);
    EXPECT_NE(GameSceneManager::instance()->getCurrentUI<UIGameScene>(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

// The number of boats out, read inside the dispose hooks, shows when the pooled copies go back: 1
// is still out when the windows are disposed, and 0 by the time the cut scenes are.
TEST_F(GameSceneTest, SwitchingAwayParksPooledCopiesBeforeReleasingTheManagersAndTheUI) {
  engine::Templates::remove("Test/Field/Boat");
  engine::Templates::add("Test/Field/Boat", [](engine::GameObject& root) { root.addComponent<Boat>(); });
  auto* pools = engine::GameObject::create("GamePoolManager")->addComponent<TestPools>();
  // The pool is addressed below as "Boat", the last part of this path.
  pools->createPool("Test/Field/Boat", 2, -1, false, false);
  recordServices();
  // Takes the place of the plain recorder set just above. The raw pointer must stay valid through
  // the scene switch, as the hook runs in the middle of it.
  GameSceneServices::current().disposeWindowManager = [pools] {
    journal.push_back("windows dispose, boats out " + std::to_string(pools->getPoolPopCount("Boat")));
  };
  GameSceneServices::current().disposeCutScene = [pools] {
    journal.push_back("cut scenes dispose, boats out " + std::to_string(pools->getPoolPopCount("Boat")));
  };
  switchTo("TestHarbour", std::make_shared<GameLoadSceneData>());
  engine::Ref<Boat> boat = pools->pop<Boat>("Boat");
  ASSERT_TRUE(boat);
  // Drops the entries from the first scene's start, leaving only those of the switch to compare.
  journal.clear();

  switchTo("TestShop", std::make_shared<GameLoadSceneData>());

  EXPECT_EQ(journal, (std::vector<std::string>{"windows dispose, boats out 1", "cut scenes dispose, boats out 0",
                                               "tutorial dispose", "ui dispose",
                                               "windows start RootCanvas MessageBoxCanvas TutorialCanvas ScreenBlock",
                                               "cut scenes start"}));
  ASSERT_TRUE(boat);  // kept across the load, parked under its pool
  EXPECT_FALSE(boat->gameObject()->activeSelf());
  engine::Templates::remove("Test/Field/Boat");
}

TEST_F(GameSceneTest, ScenesRunWithoutTheOptionalManagers) {
  switchTo("TestHarbour", std::make_shared<GameLoadSceneData>());
  switchTo("TestShop", std::make_shared<GameLoadSceneData>());
  // With no hooks set, the one entry comes from TestHarbour's own UI as that scene is left; empty
  // services are passed over.
  EXPECT_EQ(journal, std::vector<std::string>{"ui dispose"});
  EXPECT_FALSE(Tamlib::GamePoolManager::isInstantiated());  // none made by the switch
  EXPECT_NE(GameSceneManager::instance()->getCurrentScene<GameScene>(), nullptr);
}

}  // namespace
