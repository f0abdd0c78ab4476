/*
 * Exercises object pools, mostly through the game pool manager: filling, handing out, taking back,
 * background loading and disposal. A typical test creates a pool from a template path, an initial
 * count, a maximum, a UI flag and a background flag, then pops copies by the last part of that
 * path. Copies return through the manager's push or their own Dispose. The parked and handed-out
 * counts show where the copies are at any moment.
 */
#include "framework/data/ObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/framework/data/PoolFixture.h"
#include "tests/support/AllocationCount.h"

namespace {

using engine::GameObject;
using pool_fixture::Hull;
using pool_fixture::Pooled;
using Tamlib::BasePool;
using Tamlib::ObjectPool;

class ObjectPoolTest : public pool_fixture::PoolTest {};

// One row holds a pool's settings, the pops to try and the counts expected afterwards. Nothing is
// pushed back in between, so handedOut serves both as the number of pops that succeeded and as the
// pool's own pop count.
struct FillCase {
  int initCount;
  int maxCount;
  int pops;
  int handedOut;  // pops that gave a copy
  // Copies made but not handed out: in the row {0, -1, 1, 1, 1} the refill makes two, one leaves
  // and one stays.
  int parkedAfter;
};

TEST_F(ObjectPoolTest, FillsUpFrontRefillsByTwoAndNeverPassesTheMaximum) {
  const FillCase cases[] = {
      {5, 0, 2, 0, 0},   // a maximum of 0 never makes a copy
      {5, 3, 4, 3, 0},   // made up to the maximum, then null
      {0, -1, 1, 1, 1},  // the first pop makes two and hands one out
      {0, 3, 4, 3, 0},   // refills of two, the last cut to one by the maximum
      {1, -7, 5, 5, 0},  // any negative maximum means no limit: 1, then 2, then 2
      {3, -1, 2, 2, 1},
  };
  auto* manager = makeManager();
  int index = 0;
  for (const FillCase& c : cases) {
    SCOPED_TRACE("initCount " + std::to_string(c.initCount) + ", maxCount " + std::to_string(c.maxCount));
    std::string path = "Test/Model/Ship";
    // The rows share one path, and the manager finds pools by name, so each row gets a pool
    // component of its own instead of going through createPool.
    ObjectPool* pool = GameObject::create("Pool" + std::to_string(index++), manager->transform())
                           ->addComponent<ObjectPool>();
    pool->initialize(path, c.initCount, c.maxCount, false, false);
    int handedOut = 0;
    // Hull is a second component on the template, so this also shows that pop can return a
    // component other than the pooled one. With a maximum of 3 and no initial copies, pop 1 makes
    // two, pop 3 makes one and pop 4 gives null.
    for (int i = 0; i < c.pops; ++i) handedOut += pool->pop<Hull>() != nullptr;
    EXPECT_EQ(handedOut, c.handedOut);
    EXPECT_EQ(pool->getPopCount(), c.handedOut);
    EXPECT_EQ(pool->getParkedCount(), c.parkedAfter);
  }
}

TEST_F(ObjectPoolTest, CopiesAreNumberedFromOneNamedAfterThePoolAndTheLastParkedGoesFirst) {
  auto* manager = makeManager();
  ObjectPool* pool = manager->createPool("Test/Model/Ship", 3, -1, false, false);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->gameObject()->name(), "Test/Model/Ship");
  EXPECT_EQ(pool->transform()->parent(), manager->transform());
  // The pool object carries the whole path as its name, but the manager looks pools up by the last
  // part alone.
  EXPECT_EQ(manager->getPool("Ship"), pool);
  EXPECT_EQ(manager->getPool("Test/Model/Ship"), nullptr);

  std::vector<int> ids;
  for (int i = 0; i < 4; ++i) {
    Pooled* copy = manager->pop<Pooled>("Ship");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->name(), "Ship");
    EXPECT_EQ(copy->poolName(), "Ship");
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    ids.push_back(copy->poolUuid());
  }
  // 3, 2, 1 parked up front; the refill makes 4 and 5 and hands out 5.
  EXPECT_EQ(ids, (std::vector<int>{3, 2, 1, 5}));
  // Five copies exist by now and four are out; number 4 is still parked.
  EXPECT_EQ(manager->getPoolPopCount("Ship"), 4);
  std::vector<int> listed;
  for (BasePool* copy : pool->getPopsList()) listed.push_back(copy->poolUuid());
  // The list comes back in order of copy number, not in the order of handing out, which was 3, 2,
  // 1, 5.
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 5}));
}

TEST_F(ObjectPoolTest, PushParksACopyOnceUnderThePoolInactiveAndReset) {
  auto* manager = makeManager();
  ObjectPool* pool = manager->createPool("Test/Model/Ship", 1, 3, false, false);
  GameObject* elsewhere = GameObject::create("Dock");
  Pooled* copy = manager->pop<Pooled>("Ship");
  // Parent, position and scale are all changed so that push has something to undo.
  copy->transform()->setParent(elsewhere->transform());
  copy->transform()->setLocalPosition({4.0f, 5.0f, 6.0f});
  copy->transform()->setLocalScale({2.0f, 2.0f, 2.0f});

  manager->push(copy);
  manager->push(copy);  // a second push of a parked copy changes nothing
  EXPECT_EQ(copy->transform()->parent(), pool->transform());
  EXPECT_FALSE(copy->gameObject()->activeSelf());
  EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one());
  // A second entry for the same copy would make this 2 and let two callers be given one object.
  EXPECT_EQ(pool->getParkedCount(), 1);
  EXPECT_EQ(pool->getPopCount(), 0);

  // With the maximum reached, a pushed copy is handed out again.
  EXPECT_EQ(manager->pop<Pooled>("Ship"), copy);
  // The pushed copy counts towards the maximum of 3, so the refill here makes two more. They go
  // out in this pop and the next, and the fourth pop finds nothing left to make.
  EXPECT_NE(manager->pop<Pooled>("Ship"), nullptr);
  EXPECT_NE(manager->pop<Pooled>("Ship"), nullptr);
  EXPECT_TRUE(manager->isMaxCount("Ship"));
  EXPECT_EQ(manager->pop<Pooled>("Ship"), nullptr);
  manager->push(copy);
  // The pushed copy is the one parked object and no new one may be made, so it has to be this copy
  // that returns.
  EXPECT_EQ(manager->pop<Pooled>("Ship"), copy);
}

TEST_F(ObjectPoolTest, UiCopiesAreTransparentAndClosedToInputWhileParked) {
  auto* manager = makeManager();
  manager->createPool("Test/UI/Label", 1, -1, true, false);
  Pooled* label = manager->pop<Pooled>("Label");
  // The label template has no CanvasGroup, so the group found here was added by the pool.
  auto* group = label->gameObject()->getComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  manager->push(label);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());

  manager->createPool("Test/Model/Cart", 1, -1, false, false);
  // Without the UI flag a pool leaves its copies free of a CanvasGroup.
  EXPECT_EQ(manager->pop<Pooled>("Cart")->gameObject()->getComponent<engine::CanvasGroup>(), nullptr);
}

// The harbour takes overlays out and parks them again every few frames: once the pool is
// warm, handing out (on, under the field canvas) and taking back (under the pool, off) must
// not touch the heap. The pool's name is as long as the game's own.
TEST_F(ObjectPoolTest, AWarmPoolHandsOutAndTakesBackWithoutAllocating) {
  if (!testing_support::AllocationCount::available()) GTEST_SKIP() << "counting needs AddressSanitizer";
  // The lookup guards against adding the path twice when the test runs more than once in a
  // process.
  if (!engine::Templates::find("Test/UI/UIFieldFishingSpot")) {
    engine::Templates::add("Test/UI/UIFieldFishingSpot", [](GameObject& root) {
      root.addComponent<Pooled>();
      GameObject::create("Icon", root.transform())->addComponent<engine::Image>();
    });
  }
  auto* manager = makeManager();
  manager->createPool("Test/UI/UIFieldFishingSpot", 4, -1, true, false);
  GameObject* field = GameObject::create("FieldCanvas");
  field->addComponent<engine::Canvas>();
  std::vector<Pooled*> out;
  // Room for all four copies is taken now, so that the test's own vector does not allocate inside
  // the measured cycles.
  out.reserve(4);
  auto cycle = [&] {
    for (int i = 0; i < 4; ++i) {
      Pooled* copy = manager->pop<Pooled>("UIFieldFishingSpot");
      copy->transform()->setParent(field->transform(), false);
      out.push_back(copy);
    }
    // Dispose lets a copy find its own way back, so the caller need not name the pool.
    for (Pooled* copy : out) copy->Dispose();
    // Clearing a vector keeps its capacity, so the next cycle can fill it without allocating.
    out.clear();
  };
  cycle();  // the first time round adds the canvas groups and grows the lists

  std::uint64_t allocations = 0;
  {
    testing_support::AllocationCount count;
    // Three cycles of four copies make 12 pops and 12 returns, and a single allocation in any of
    // them fails the test.
    for (int i = 0; i < 3; ++i) cycle();
    // The count is read before the counter goes out of scope, which keeps the expectations below
    // out of the measurement.
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(manager->getPoolPopCount("UIFieldFishingSpot"), 0);
  EXPECT_EQ(manager->getPool("UIFieldFishingSpot")->getParkedCount(), 4);
  EXPECT_TRUE(field->transform()->children().empty());
}

TEST_F(ObjectPoolTest, DisposeBringsEveryHandedOutCopyBackAndThePoolsStayUsable) {
  auto* manager = makeManager();
  manager->createPool("Test/Model/Ship", 2, -1, false, false);
  manager->createPool("Test/Model/Cart", 2, -1, false, false);
  // Ship is emptied while Cart keeps one of its two copies parked, so disposal meets both a
  // drained and a partly used pool.
  std::vector<Pooled*> out{manager->pop<Pooled>("Ship"), manager->pop<Pooled>("Ship"), manager->pop<Pooled>("Cart")};
  manager->Dispose();
  EXPECT_EQ(manager->getPoolPopCount("Ship"), 0);
  EXPECT_EQ(manager->getPoolPopCount("Cart"), 0);
  for (Pooled* copy : out) {
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    // With two pools in play, each copy has to land under the pool it names, not just under some
    // pool.
    EXPECT_EQ(copy->transform()->parent(), manager->getPool(copy->poolName())->transform());
  }
  // Disposing the manager takes copies back but leaves the pools and their copies alive, so
  // popping goes on as before.
  EXPECT_NE(manager->pop<Pooled>("Cart"), nullptr);

  // One pool alone.
  manager->DisposePool("Cart");
  // The pop just above left one cart out, so the count has to fall from 1 to 0.
  EXPECT_EQ(manager->getPoolPopCount("Cart"), 0);
}

TEST_F(ObjectPoolTest, APooledObjectReturnsThroughItsDisposeOrIsDestroyedWithoutAManager) {
  auto* manager = makeManager();
  manager->createPool("Test/Model/Ship", 1, -1, false, false);
  Pooled* copy = manager->pop<Pooled>("Ship");
  copy->Dispose();
  EXPECT_EQ(manager->getPoolPopCount("Ship"), 0);
  EXPECT_FALSE(copy->gameObject()->activeSelf());

  // The manager is gone: a stray copy has no pool to go back to.
  GameObject* stray = engine::Templates::find("Test/Model/Ship")->instantiate();
  // The Ref compares equal to null once its object is destroyed; the raw pointer gives no such
  // answer and must not be used after the step below.
  engine::Ref<GameObject> strayRef(stray);
  engine::Object::destroyImmediate(manager->gameObject());
  ASSERT_FALSE(Tamlib::GamePoolManager::isInstantiated());
  stray->getComponent<Pooled>()->Dispose();
  // The runtime is stepped before the check, which allows for a destruction that is put off until
  // the end of the frame.
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(strayRef, nullptr);
}

TEST_F(ObjectPoolTest, PopGivesNullWhileTheTemplateLoadsInTheBackground) {
  auto* manager = makeManager();
  ObjectPool* pool = manager->createPool("Test/Model/Ship", 2, -1, false, true);
  // This pool's template does not exist, so its load ends without a result.
  manager->createPool("Test/Model/Nothing", 2, -1, false, true);
  EXPECT_TRUE(manager->isAsyncLoading("Ship"));
  // Pop does not wait for the load; a caller has to accept null and ask again later.
  EXPECT_EQ(manager->pop<Pooled>("Ship"), nullptr);
  EXPECT_EQ(pool->getParkedCount(), 0);  // no refill while loading

  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_FALSE(manager->isAsyncLoading("Ship"));
  EXPECT_EQ(pool->getParkedCount(), 2);
  EXPECT_NE(manager->pop<Pooled>("Ship"), nullptr);

  // A failed load also ends the loading state, so code that waits on isAsyncLoading gets out of
  // its wait. Pop goes on answering null.
  EXPECT_FALSE(manager->isAsyncLoading("Nothing"));
  EXPECT_EQ(manager->pop<Pooled>("Nothing"), nullptr);
}

TEST_F(ObjectPoolTest, MissingTemplatesAndTemplatesWithoutAPooledComponentMakeNothing) {
  auto* manager = makeManager();
  engine::LogCapture log;
  ObjectPool* missing = manager->createPool("Test/Model/Nothing", 3, -1, false, false);
  // createPool still returns a pool when the template is missing, so a non-null result does not
  // mean that copies can be made.
  EXPECT_EQ(missing->getParkedCount(), 0);
  EXPECT_EQ(manager->pop<Pooled>("Nothing"), nullptr);

  // The rock template carries Hull but no pooled component, which the pool needs on its copies.
  ObjectPool* rocks = manager->createPool("Test/Model/Rock", 3, -1, false, false);
  EXPECT_EQ(rocks->getParkedCount(), 0);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Test/Model/Rock"));
  // Rejecting the template must not leave a stray rock in the scene.
  EXPECT_EQ(GameObject::find("Rock"), nullptr);
}

TEST_F(ObjectPoolTest, ACopyDestroyedWhileHandedOutIsForgotten) {
  auto* manager = makeManager();
  // With a maximum of 1, a second copy can be made just because the destroyed one stops counting.
  manager->createPool("Test/Model/Ship", 1, 1, false, false);
  Pooled* copy = manager->pop<Pooled>("Ship");
  engine::Object::destroyImmediate(copy->gameObject());
  Pooled* next = manager->pop<Pooled>("Ship");
  ASSERT_NE(next, nullptr);
  // Numbers are not given out again: the replacement is 2 although copy 1 is gone.
  EXPECT_EQ(next->poolUuid(), 2);
  EXPECT_EQ(manager->getPoolPopCount("Ship"), 1);
}

TEST_F(ObjectPoolTest, UnknownPoolNamesAnswerWithoutEffect) {
  auto* manager = makeManager();
  manager->createPool("Test/Model/Ship", 1, -1, false, false);
  Pooled* copy = manager->pop<Pooled>("Ship");
  EXPECT_EQ(manager->pop<Pooled>("Boat"), nullptr);
  EXPECT_FALSE(manager->existPool("Boat"));
  // An unknown pool reports itself as full, in line with pop giving null for it.
  EXPECT_TRUE(manager->isMaxCount("Boat"));
  EXPECT_FALSE(manager->isAsyncLoading("Boat"));
  // Unlike the other queries here, the pop count throws for an unknown name, so callers should
  // check existPool first.
  EXPECT_THROW(manager->getPoolPopCount("Boat"), std::out_of_range);
  manager->DisposePool("Boat");
  manager->push(nullptr);
  // Neither the unknown name nor the null push may disturb the copy that is out.
  EXPECT_EQ(manager->getPoolPopCount("Ship"), 1);
  EXPECT_TRUE(copy->gameObject()->activeSelf());
}

}  // namespace
