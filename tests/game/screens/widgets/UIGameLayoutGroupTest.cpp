/*
 * Checks where a layout group gets its items: from the game pool if one exists for the template,
 * otherwise as plain copies. The group is filled with data that names a template by index,
 * reloaded, and later disposed; pooled items must then be parked again and copies destroyed. Pool
 * counters and weak references tell the two fates apart.
 */
#include "game/screens/widgets/UIGameLayoutGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/GamePoolManager.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

namespace {

// Adds nothing, but gives the templates a concrete item type and the typed pop something to ask
// for.
struct Row : UIGameLayoutGroupItem {};

// The game pool manager with pool creation open to the test.
struct TestPools : Tamlib::GamePoolManager {
  using ObjectPoolManager::createPool;
};

class UIGameLayoutGroupTest : public ::testing::Test {
 protected:
  UIGameLayoutGroupTest() {
    // Assets and templates are registered globally, so leftovers are removed before registering
    // and again in the destructor.
    engine::Assets::reset();
    for (const char* path : {"UI/List/UIPooledRow", "UI/List/UICopiedRow"}) {
      engine::Templates::remove(path);
      engine::Templates::add(path, [](engine::GameObject& root) {
        root.addComponent<engine::RectTransform>();
        root.addComponent<Row>();
      });
    }
    engine::GameObject* object = engine::GameObject::create("List");
    object->addComponent<engine::RectTransform>();
    list = object->addComponent<UIGameLayoutGroup>();
    // The order sets the index used by fill: 0 is the pooled row, 1 the copied one.
    list->setItemPrefabs({engine::Templates::find("UI/List/UIPooledRow"), engine::Templates::find("UI/List/UICopiedRow")});
  }
  ~UIGameLayoutGroupTest() override {
    engine::Templates::remove("UI/List/UIPooledRow");
    engine::Templates::remove("UI/List/UICopiedRow");
    engine::Assets::reset();
  }

  // Replaces the old data, and items are built only by the reload at the end.
  void fill(int count, int prefab) {
    list->clearDatas();
    for (int i = 0; i < count; ++i) {
      auto data = std::make_shared<Tamlib::UILayoutGroupItemCreateData>();
      data->itemPrefabIndex = prefab;
      list->addData(data);
    }
    list->reload();
  }

  // Members are built before the constructor's body runs, so the runtime scope is already open
  // when the list object is created.
  engine::RuntimeScope scope;
  UIGameLayoutGroup* list = nullptr;
};

TEST_F(UIGameLayoutGroupTest, ItemsOfAPooledTemplateComeFromTheGamePoolAndGoBackToIt) {
  auto* pools = engine::GameObject::create("GamePoolManager")->addComponent<TestPools>();
  // Created by path, but looked up by the last part of it, "UIPooledRow". The other template gets
  // no pool.
  pools->createPool("UI/List/UIPooledRow", 2, -1, true, false);
  EXPECT_TRUE(list->existPool("UIPooledRow"));
  EXPECT_FALSE(list->existPool("UICopiedRow"));

  fill(3, 0);  // one more than the pool holds: the pool refills itself
  ASSERT_EQ(list->itemCount(), 3);
  EXPECT_EQ(pools->getPoolPopCount("UIPooledRow"), 3);
  for (Tamlib::UILayoutGroupItem* item : list->getItemEnumerator()) {
    EXPECT_TRUE(item->isPoolObject());
    EXPECT_EQ(item->poolName(), "UIPooledRow");
  }
  EXPECT_NE(list->getPoolItem<Row>("UIPooledRow"), nullptr);  // the typed pop
  EXPECT_EQ(pools->getPoolPopCount("UIPooledRow"), 4);

  list->Dispose();
  // Three from the list and one popped directly make 4. Disposing returns only the list's three,
  // so 1 stays out.
  EXPECT_EQ(pools->getPoolPopCount("UIPooledRow"), 1);  // the list's three are parked again
  EXPECT_EQ(pools->getPool("UIPooledRow")->getParkedCount(), 3);
}

TEST_F(UIGameLayoutGroupTest, WithoutAPoolItemsAreCopiesAndNoPoolManagerIsMade) {
  fill(2, 0);
  ASSERT_EQ(list->itemCount(), 2);
  EXPECT_FALSE(list->getItemEnumerator()[0]->isPoolObject());
  // Asking for a pool item without a manager yields null and must not create one, as the next
  // check confirms.
  EXPECT_EQ(list->getPoolItem("UIPooledRow"), nullptr);
  EXPECT_FALSE(Tamlib::GamePoolManager::isInstantiated());

  // A pooled item whose manager has gone is left where it is when disposed.
  std::vector<engine::Ref<Tamlib::UILayoutGroupItem>> copies;
  for (Tamlib::UILayoutGroupItem* item : list->getItemEnumerator()) copies.emplace_back(item);
  list->Dispose();
  // Disposed copies are gone only after the runtime has stepped once.
  engine::Runtime::step(1.0f / 32.0f);
  for (const auto& copy : copies) EXPECT_FALSE(copy);  // copies are destroyed
}

}  // namespace
