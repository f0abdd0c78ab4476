/*
 * Checks how a scene and its UI root behave around the hooks a game overrides: exceptions in them,
 * a missing UI root, the state machine, disposal and the block image. The objects are created
 * directly instead of being loaded, so a scene's hooks run only when the test steps a frame.
 * FaultyScene throws on purpose and Machine records its calls, which lets the tests read from
 * outside how far each hook got.
 */
#include "framework/data/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "framework/data/UIScene.h"
#include "tests/framework/data/SceneFixture.h"

namespace {

using engine::GameObject;
using scene_fixture::SceneTest;

// Throws in every update, and in initialize unless throwAtStart is cleared before the first frame.
// initialized turns true only if the base initialize returned and nothing was thrown after it.
struct FaultyScene : Tamlib::Scene {
  int updates = 0;
  bool throwAtStart = true;
  bool initialized = false;
  void initialize() override {
    Scene::initialize();
    if (throwAtStart) throw std::runtime_error("no harbour data");
    initialized = true;
  }
  void update() override {
    ++updates;
    throw std::runtime_error("bad frame");
  }
};

class SceneHooksTest : public SceneTest {};

TEST_F(SceneHooksTest, ExceptionsAtStartAndUpdateAreLoggedAndTheSceneKeepsRunning) {
  GameObject* root = GameObject::create("Scene");
  auto* scene = root->addComponent<FaultyScene>();
  scene->setUI(GameObject::create("UI", root->transform())->addComponent<Tamlib::UIScene>());
  engine::LogCapture log;
  frame();
  frame();
  EXPECT_TRUE(log.contains(engine::LogType::Error, "no harbour data"));
  // The sum accepts either log type, but there must be exactly one entry for each of the two
  // frames.
  EXPECT_EQ(log.count(engine::LogType::Exception, "bad frame") + log.count(engine::LogType::Error, "bad frame"), 2u);
  // Neither the failed start nor the exception in the first update stops the update in the next
  // frame.
  EXPECT_EQ(scene->updates, 2);
}

TEST_F(SceneHooksTest, ASceneWithoutAUiRootFailsInInitializeAndSkipsTheRest) {
  auto* scene = GameObject::create("Scene")->addComponent<FaultyScene>();
  // Turns off the scene's own exception, so a false initialized can only mean that the base
  // initialize threw.
  scene->throwAtStart = false;
  engine::LogCapture log;
  frame();
  EXPECT_FALSE(scene->initialized);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "UI root"));
}

// Records how a scene drives its state machine. The static counters outlive the instances, so a
// test can see that a replaced machine was destroyed; it has to zero them first.
struct Machine : Tamlib::StateMachine {
  static inline int made = 0;
  static inline int dropped = 0;
  std::vector<std::size_t> beginArgs;
  std::size_t initializeArgs = 0;
  int updates = 0;

  struct Case : Tamlib::StateMachineCase {
    using StateMachineCase::StateMachineCase;
    Machine* owner = nullptr;
    // Keeps one entry per begin, so the vector shows both how often a case began and with how many
    // arguments.
    void begin(const Tamlib::StateArgs& args) override { owner->beginArgs.push_back(args.size()); }
    void update() override { ++owner->updates; }
  };

  Machine() { ++made; }
  ~Machine() override { ++dropped; }
  void initialize(const Tamlib::StateArgs& args) override {
    StateMachine::initialize(args);
    initializeArgs = args.size();
    for (int type : {1, 2}) {
      auto stateCase = std::make_unique<Case>(*this);
      // Must be set before the case is handed over, because begin and update use owner without a
      // null check.
      stateCase->owner = this;
      addCase(type, std::move(stateCase));
    }
  }
};

TEST_F(SceneHooksTest, TheStateMachineBeginsItsDefaultCaseWithoutArgumentsAndIsSteppedEachFrame) {
  GameObject* root = GameObject::create("Scene");
  auto* scene = root->addComponent<Tamlib::Scene>();
  scene->setUI(GameObject::create("UI", root->transform())->addComponent<Tamlib::UIScene>());
  // Before initStateMachine there is no machine, and both reading and setting the case throw.
  EXPECT_THROW(scene->getCurStateMachineCase(), std::logic_error);
  EXPECT_THROW(scene->setStateMachineCase(1), std::logic_error);

  Machine::made = Machine::dropped = 0;
  scene->initStateMachine<Machine>(1, {1, 2, 3});
  auto* first = static_cast<Machine*>(scene->stateMachine());
  // The three arguments go to the machine's initialize, while its default case begins with none,
  // hence the single 0 in beginArgs.
  EXPECT_EQ(first->initializeArgs, 3u);
  EXPECT_EQ(first->beginArgs, (std::vector<std::size_t>{0}));
  EXPECT_EQ(scene->getCurStateMachineCase(), 1);
  frame();
  frame();
  EXPECT_EQ(first->updates, 2);

  // Replacing the machine destroys the old one, so first dangles from here on and the code below
  // fetches the machine again.
  scene->initStateMachine<Machine>(2, {7});
  EXPECT_EQ(Machine::made, 2);
  EXPECT_EQ(Machine::dropped, 1);
  EXPECT_EQ(scene->getCurStateMachineCase(), 2);
  scene->setStateMachineCase(1, {4, 5});
  EXPECT_EQ(scene->getCurStateMachineCase(), 1);
  EXPECT_EQ(scene->getOldStateMachineCase(), 2);
  // 0 comes from the default case 2 and 2 from the switch to case 1 with {4, 5}. The new machine
  // starts with an empty record.
  EXPECT_EQ(static_cast<Machine*>(scene->stateMachine())->beginArgs, (std::vector<std::size_t>{0, 2}));
}

TEST_F(SceneHooksTest, DisposingTheSceneDisposesItsUiRoot) {
  scene_fixture::buildRoot<scene_fixture::TestScene, scene_fixture::TestUI>(false);
  GameObject::find("SceneRoot")->getComponent<Tamlib::Scene>()->Dispose();
  // The root was built outside the loader, so it lies in the scene "Untitled". The manager's
  // current name is empty, hence "still current no".
  EXPECT_EQ(scene_fixture::journal,
            (std::vector<std::string>{"dispose Untitled (prev '', still current no)", "ui dispose"}));
  EXPECT_EQ(GameObject::find("SceneRoot")->getComponent<Tamlib::Scene>()->getUI<scene_fixture::OtherUI>(), nullptr);
}

TEST_F(SceneHooksTest, TheBlockShowsBlackAtTheGivenOpacityInFrontOfEveryOtherChild) {
  auto* ui = GameObject::create("UI")->addComponent<Tamlib::UIScene>();
  GameObject* blockObject = GameObject::create("Block", ui->transform());
  GameObject::create("Window", ui->transform());
  auto* block = blockObject->addComponent<engine::Image>();
  blockObject->setActive(false);

  ui->setActiveBlock(true, 0.5f);  // no block set: nothing
  EXPECT_FALSE(blockObject->activeSelf());
  EXPECT_FALSE(ui->isActiveBlock());

  ui->setBlock(block);
  ui->setActiveBlock(true, 0.5f);
  EXPECT_TRUE(ui->isActiveBlock());
  EXPECT_EQ(block->color(), engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
  // Block was created first and had index 0, Window index 1. Showing the block moves it to the
  // last index, where it is drawn over its siblings.
  EXPECT_EQ(blockObject->transform()->getSiblingIndex(), 1);

  ui->setActiveBlock(false, 0.25f);
  EXPECT_FALSE(ui->isActiveBlock());
  // Hiding ignores the opacity it is given: 0.5 stays and 0.25 is not applied.
  EXPECT_EQ(block->color(), engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
}

}  // namespace
