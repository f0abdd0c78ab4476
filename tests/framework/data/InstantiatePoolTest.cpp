/*
 * Exercises a pool that starts from one existing object and makes further copies of it. The
 * fixture instantiates a source from a template under a parent, then changes its name, position
 * and scale, so that a copy which took its values from the template instead would show. The pool
 * works as a queue: the source goes out first, copies follow, and a pushed object waits behind
 * those already queued.
 */
#include "framework/data/InstantiatePool.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Runtime.h"

namespace {

struct Coin : engine::MonoBehaviour {};

class InstantiatePoolTest : public ::testing::Test {
 protected:
  static constexpr const char* kPath = "Test/Effect/Coin";

  void SetUp() override {
    // The source has to come from a registered template, because the pool cannot copy an object
    // put together in code.
    engine::Templates::add(kPath, [](engine::GameObject& root) { root.addComponent<Coin>(); });
    parent = engine::GameObject::create("Effects");
    engine::GameObject* sourceObject = engine::Templates::find(kPath)->instantiate(parent->transform());
    sourceObject->setName("GoldCoin");
    sourceObject->transform()->setLocalPosition({1.0f, 2.0f, 3.0f});
    sourceObject->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
    source = sourceObject->getComponent<Coin>();
  }
  // SetUp adds the same path for every test, so it is taken out again here.
  void TearDown() override { engine::Templates::remove(kPath); }

  engine::RuntimeScope scope;
  engine::GameObject* parent = nullptr;
  Coin* source = nullptr;
};

TEST_F(InstantiatePoolTest, TheSourceComesFirstThenCopiesTwoAtATime) {
  Tamlib::InstantiatePool<Coin> pool;
  pool.initialize(source, 0);
  EXPECT_FALSE(source->gameObject()->activeSelf());

  EXPECT_EQ(pool.pop(), source);
  EXPECT_TRUE(source->gameObject()->activeSelf());

  Coin* copy = pool.pop();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_TRUE(copy->gameObject()->activeSelf());
  EXPECT_EQ(copy->gameObject()->name(), "GoldCoin");
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
  // One source plus a refill of two gives 3; the second copy is still queued, but already sits
  // under the parent.
  EXPECT_EQ(parent->transform()->childCount(), 3) << "two copies were made";
}

TEST_F(InstantiatePoolTest, PushRestoresThePlacementAndQueuesAtTheBack) {
  Tamlib::InstantiatePool<Coin> pool;
  pool.initialize(source, 1);
  Coin* first = pool.pop();
  first->transform()->setLocalPosition({9.0f, 9.0f, 9.0f});
  pool.push(first);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
  // The queue held the source and one copy. Popping the source and pushing it back leaves the copy
  // in front, so the next pops give the copy, then the source.
  EXPECT_NE(pool.pop(), first) << "the copy queued at start comes before it";
  EXPECT_EQ(pool.pop(), first);
}

TEST_F(InstantiatePoolTest, AQueuedObjectDestroyedMeanwhilePopsAsNull) {
  Tamlib::InstantiatePool<Coin> pool;
  pool.initialize(source, 0);
  engine::Object::destroyImmediate(source->gameObject());
  // The destroyed source was the one queued entry, and pop answers null for it instead of moving
  // on to a fresh copy.
  EXPECT_EQ(pool.pop(), nullptr);
}

TEST(InstantiatePoolWithoutTemplate, AnObjectMadeInCodeCannotBeCopied) {
  engine::RuntimeScope scope;
  engine::LogCapture log;
  Coin* made = engine::GameObject::create("Hand made")->addComponent<Coin>();
  Tamlib::InstantiatePool<Coin> pool;
  pool.initialize(made, 1);
  // The failed copy does not cost the pool its source, which is still handed out once. After that
  // the queue is empty and cannot be refilled.
  EXPECT_EQ(pool.pop(), made);
  EXPECT_EQ(pool.pop(), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Hand made")) << log.text();
}

}  // namespace
