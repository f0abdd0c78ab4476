/*
 * Checks what happens to a GameBasePool object on Dispose: it goes back to its pool, or is
 * destroyed when there is no pool manager. SetUp registers templates in place of real model
 * assets, makePools builds pools over them, and the tests pop a model, dispose it and read the
 * pool's counts. The last test joins the settings to the pools by taking the pool name for each
 * angler level from GameSettings.
 */
#include "game/data/services/GameBasePool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/settings/GameSettings.h"

namespace {

// A pooled model of the game.
class PooledModel : public GameBasePool {};

// The game pool manager with pool creation open to the test.
struct TestPools : Tamlib::GamePoolManager {
  using ObjectPoolManager::createPool;
};

class GameBasePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    for (const char* path : {"Field/Angler/AnglerModel_01", "Field/Angler/AnglerModel_03"}) {
      // Added only when absent, as a template registered by an earlier test may still be there.
      if (!engine::Templates::find(path)) {
        engine::Templates::add(path, [](engine::GameObject& root) { root.addComponent<PooledModel>(); });
      }
    }
  }
  void TearDown() override { engine::Assets::reset(); }

  // Pools are created by whole path but popped by its last part, so "Field/Angler/AnglerModel_01"
  // answers to "AnglerModel_01". The game object owns the returned component, so callers must not
  // delete it.
  static TestPools* makePools() {
    auto* pools = engine::GameObject::create("GamePoolManager")->addComponent<TestPools>();
    pools->createPool("Field/Angler/AnglerModel_01", 1, -1, false, false);
    pools->createPool("Field/Angler/AnglerModel_03", 1, -1, false, false);
    return pools;
  }

  engine::RuntimeScope scope;
};

TEST_F(GameBasePoolTest, DisposingHandsTheObjectBackOrDestroysItWithoutAPoolManager) {
  struct Case {
    const char* label;
    bool withManager;
  };
  for (const Case& c : {Case{"with the pool manager", true}, Case{"without one", false}}) {
    SCOPED_TRACE(c.label);
    // Clears away the manager of the previous round; otherwise the second case would still find
    // one.
    engine::Runtime::reset();
    TestPools* pools = c.withManager ? makePools() : nullptr;
    PooledModel* model = pools ? pools->pop<PooledModel>("AnglerModel_01")
                               : engine::GameObject::create("AnglerModel_01")->addComponent<PooledModel>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->gameObject()->activeSelf());
    // A Ref reads as false once its object is destroyed, so it can still be asked after Dispose,
    // when the raw model pointer may no longer be used.
    engine::Ref<engine::GameObject> object(model->gameObject());

    model->Dispose();
    // One frame passes before the checks, which leaves room for a destruction that is put off
    // until the frame ends.
    engine::Runtime::step(1.0f / 32.0f);

    if (pools) {
      ASSERT_TRUE(object);
      EXPECT_FALSE(object->activeSelf());
      EXPECT_EQ(pools->getPoolPopCount("AnglerModel_01"), 0);
      EXPECT_EQ(pools->getPool("AnglerModel_01")->getParkedCount(), 1);
    } else {
      EXPECT_FALSE(object) << "no pool keeps it, so it is not left orphaned";
      EXPECT_FALSE(Tamlib::GamePoolManager::isInstantiated());  // none made on the way
    }
  }
}

// The settings store whole paths, while getModelName gives the short name that pop expects. Levels
// 2 and 3 share AnglerModel_03, so two levels may lead to one pool.
TEST_F(GameBasePoolTest, TheSettingsNameTheAnglerPoolOfEachLevel) {
  GameSettings settings;
  engine::json::read(engine::json::parse(R"({"m_anglerModel": {"models": {
                         "1": "Field/Angler/AnglerModel_01", "2": "Field/Angler/AnglerModel_03",
                         "3": "Field/Angler/AnglerModel_03"}}})"),
                     settings, engine::json::KeyMode::Lenient);
  TestPools* pools = makePools();

  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    std::optional<std::string> poolName = settings.anglerModel().getModelName(level);
    ASSERT_TRUE(poolName);
    PooledModel* model = pools->pop<PooledModel>(*poolName);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->gameObject()->name(), *poolName);
    EXPECT_EQ(model->poolName(), *poolName);
    // Given back within the same turn, so level 3 pops from a pool to which level 2 has already
    // returned its model.
    model->Dispose();
  }
  EXPECT_EQ(pools->getPoolPopCount("AnglerModel_01"), 0);
  EXPECT_EQ(pools->getPoolPopCount("AnglerModel_03"), 0);
}

}  // namespace
