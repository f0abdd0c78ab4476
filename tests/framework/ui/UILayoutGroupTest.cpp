/*
 * Exercises a list that turns data entries into child items. Data and items are separate: the data
 * calls change only what the list should show, and reload() then reuses, creates or drops items to
 * match. The fixture registers item templates, builds a list with a vertical layout group and
 * backs one item class with a small pool. Items outside the pool are destroyed only once a frame
 * has been stepped, which is why the tests hold weak references and step before checking them.
 */
#include "framework/ui/UILayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Tamlib {
namespace {

// The prefab number is an index into the array given to setItemPrefabs in the fixture: 0 is
// PlainItem, 1 is OtherItem and 2 is PooledItem.
struct ItemData : UILayoutGroupItemCreateData {
  explicit ItemData(int value, int prefab = 0) : value(value) { itemPrefabIndex = prefab; }
  int value;
};

class PlainItem : public UILayoutGroupItem {
 public:
  void initialize(UILayoutGroupItemCreateData* data) override {
    UILayoutGroupItem::initialize(data);
    // The cast is unchecked, so data shown by these items has to be an ItemData.
    shown = static_cast<ItemData*>(data)->value;
  }
  // Stays -1 until initialize runs, so an item that was never given data shows up in shown().
  int shown = -1;
};

// Differs from PlainItem only in its type. It inherits the shown field, so shown() can cast either
// class to PlainItem.
class OtherItem : public PlainItem {};

// A stand-in pool: parked items wait under its object, inactive.
struct FakePool {
  engine::GameObject* object = nullptr;
  std::vector<engine::Ref<UILayoutGroupItem>> parked;
  // Counts instantiations only; an item taken from parked does not raise it.
  int made = 0;
};

class PooledItem : public PlainItem {
 public:
  // Set by PooledList when it makes the item; pushPool dereferences it without a check.
  FakePool* pool = nullptr;

 protected:
  void pushPool() override {
    gameObject()->setActive(false);
    transform()->setParent(pool->object->transform(), false);
    // The reference goes to the back and getPoolItem takes from the back, so the item parked last
    // is reused first.
    pool->parked.emplace_back(this);
  }
};

// Connects the list to the FakePool. Only the name "PooledItem" is reported as pooled, so items of
// the other templates take the ordinary create and destroy path.
class PooledList : public UILayoutGroup {
 public:
  FakePool* pool = nullptr;
  bool existPool(std::string_view name) override { return name == "PooledItem"; }
  // Hands out a parked item if there is one and otherwise makes a new one. The name is ignored
  // because a single item class is pooled.
  UILayoutGroupItem* getPoolItem(std::string_view) override {
    if (pool->parked.empty()) {
      auto* item = engine::Templates::find("UI/Item/PooledItem")->instantiate()->getComponent<PooledItem>();
      item->pool = pool;
      ++pool->made;
      return item;
    }
    UILayoutGroupItem* item = pool->parked.back().get();
    pool->parked.pop_back();
    // Undoes the deactivation done by pushPool; without it a reused item would stay hidden.
    item->gameObject()->setActive(true);
    return item;
  }
};

template <class Item>
void addItemTemplate(const char* path, engine::Vector2 size) {
  // The size is captured by value because the builder can run after this function has returned.
  engine::Templates::add(path, [size](engine::GameObject& root) {
    root.addComponent<engine::RectTransform>()->setSizeDelta(size);
    root.addComponent<Item>();
  });
}

class UILayoutGroupTest : public ::testing::Test {
 protected:
  UILayoutGroupTest() {
    addItemTemplate<PlainItem>("UI/Item/PlainItem", {100.0f, 20.0f});
    addItemTemplate<OtherItem>("UI/Item/OtherItem", {100.0f, 40.0f});
    addItemTemplate<PooledItem>("UI/Item/PooledItem", {50.0f, 50.0f});
    // The templates above must be registered before setItemPrefabs looks them up by path below.
    pool.object = engine::GameObject::create("Pool");
    engine::GameObject* object = engine::GameObject::create("List");
    object->addComponent<engine::RectTransform>();
    list = object->addComponent<PooledList>();
    list->pool = &pool;
    list->setLayoutGroup(object->addComponent<engine::VerticalLayoutGroup>());
    list->setItemPrefabs({engine::Templates::find("UI/Item/PlainItem"), engine::Templates::find("UI/Item/OtherItem"),
                          engine::Templates::find("UI/Item/PooledItem")});
  }
  ~UILayoutGroupTest() override {
    for (const char* path : {"UI/Item/PlainItem", "UI/Item/OtherItem", "UI/Item/PooledItem"}) {
      engine::Templates::remove(path);
    }
  }
  // Replaces the list's data but leaves the items alone; a test calls reload() to see the change.
  void setValues(std::vector<int> values, int prefab = 0) {
    std::vector<std::shared_ptr<ItemData>> datas;
    for (int value : values) datas.push_back(std::make_shared<ItemData>(value, prefab));
    list->setDatas(datas);
  }
  // Takes references that turn false once an item is destroyed, which a raw pointer could not
  // show.
  std::vector<engine::Ref<UILayoutGroupItem>> refs() const {
    std::vector<engine::Ref<UILayoutGroupItem>> items;
    for (UILayoutGroupItem* item : list->getItemEnumerator()) items.emplace_back(item);
    return items;
  }
  // Returns the displayed values in list order. As a side check it requires each item's index to
  // equal its sibling index, so every call also verifies the order in the hierarchy.
  std::vector<int> shown() const {
    std::vector<int> values;
    for (UILayoutGroupItem* item : list->getItemEnumerator()) {
      values.push_back(static_cast<PlainItem*>(item)->shown);
      EXPECT_EQ(item->getIndex(), item->transform()->getSiblingIndex());
    }
    return values;
  }

  // Declared first, so it is constructed before the pool and destroyed after the references the
  // pool holds.
  engine::RuntimeScope scope;
  FakePool pool;
  PooledList* list;
};

TEST_F(UILayoutGroupTest, ReloadReusesItemsInPlaceAndAddsOrDisposesTheDifference) {
  setValues({1, 2, 3});
  list->reload();
  std::vector<engine::Ref<UILayoutGroupItem>> first = refs();
  setValues({10, 20, 30, 40, 50});
  list->reload();
  EXPECT_EQ(shown(), (std::vector<int>{10, 20, 30, 40, 50}));
  // Going from 3 to 5 entries keeps the first three objects and only gives them new data.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list->getItemEnumerator()[i], first[i].get());
  std::vector<engine::Ref<UILayoutGroupItem>> five = refs();
  setValues({7, 8, 9});
  list->reload();
  EXPECT_EQ(shown(), (std::vector<int>{7, 8, 9}));
  // The two surplus items have left the list already, but their objects go only with the next
  // step.
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_FALSE(five[3]);
  EXPECT_FALSE(five[4]);
  list->clearDatas();
  list->reload();
  EXPECT_EQ(list->itemCount(), 0);
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_FALSE(five[0]);
}

// Follows the pool count: 4 items are made, showing 1 parks 3, showing 3 takes 2 back and leaves 1
// parked, and Dispose returns the last 3 to make 4.
TEST_F(UILayoutGroupTest, PooledItemsComeFromAndGoBackToTheirPool) {
  setValues({1, 2, 3, 4}, 2);
  // Entries are marked as pooled when the data is set, before any reload.
  EXPECT_TRUE(list->getDataEnumerator()[0]->isPoolObject);
  list->reload();
  EXPECT_EQ(pool.made, 4);
  EXPECT_EQ(list->getItemEnumerator()[0]->transform()->parent(), list->transform());
  setValues({5}, 2);
  list->reload();
  EXPECT_EQ(shown(), std::vector<int>{5});
  EXPECT_EQ(pool.parked.size(), 3u);
  setValues({6, 7, 8}, 2);
  list->reload();
  EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(pool.made, 4);  // nothing new was made
  EXPECT_TRUE(pool.parked.size() == 1u && pool.parked[0]->transform()->parent() == pool.object->transform());
  list->Dispose();
  EXPECT_EQ(pool.parked.size(), 4u);
  EXPECT_EQ(list->itemCount(), 0);
  EXPECT_EQ(list->dataCount(), 0);
}

// The list starts with two PlainItems and is then asked for Other, Plain, Other. The first is
// replaced, the second keeps its object and position, and the third is added.
TEST_F(UILayoutGroupTest, ItemsOfTheWrongClassAreReplacedAndEveryDataIsHandledOnce) {
  setValues({1, 2});
  list->reload();
  engine::Ref<UILayoutGroupItem> keptSecond = list->getItemEnumerator()[1];
  list->clearDatas();
  list->addData(std::make_shared<ItemData>(3, 1));  // wants an OtherItem
  list->addData(std::make_shared<ItemData>(4, 0));
  list->addData(std::make_shared<ItemData>(5, 1));
  list->reload();
  std::vector<UILayoutGroupItem*> items = list->getItemEnumerator();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_NE(dynamic_cast<OtherItem*>(items[0]), nullptr);
  // A negative check is needed as well, because an OtherItem also passes as a PlainItem.
  EXPECT_EQ(dynamic_cast<OtherItem*>(items[1]), nullptr);
  EXPECT_EQ(items[1], keptSecond.get());
  EXPECT_NE(dynamic_cast<OtherItem*>(items[2]), nullptr);
  EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5}));
}

TEST_F(UILayoutGroupTest, DataAndChildOperations) {
  EXPECT_EQ(list->addData(std::make_shared<ItemData>(1)), 0);
  list->reload();
  list->setDatas(std::vector<std::shared_ptr<ItemData>>{});
  EXPECT_EQ(list->dataCount(), 0);
  // Emptying the data leaves the item on show until the next reload.
  EXPECT_EQ(list->itemCount(), 1);

  setValues({1, 2});
  list->reload();
  list->reload(0);  // one more item, even though every data is shown
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(list->getItemAtDataIndex(2), nullptr);  // no data 2

  auto* outsider = engine::GameObject::create("Outsider")->addComponent<PlainItem>();
  EXPECT_FALSE(list->removeItem(outsider));
  EXPECT_FALSE(list->removeItem(nullptr));
  EXPECT_EQ(list->itemCount(), 3);

  engine::Ref<UILayoutGroupItem> first = list->getItemEnumerator()[0];
  // Takes the item out of the list but keeps its data. The item still shows 1 and can be put back,
  // as the next call does at position 1, pushing the other copy to position 2.
  EXPECT_TRUE(list->removeChild(first));
  EXPECT_EQ(list->dataCount(), 2);
  EXPECT_EQ(shown(), (std::vector<int>{2, 1}));
  list->setChild(first, 1);
  EXPECT_EQ(shown(), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(list->getIndex(first), 1);

  EXPECT_TRUE(list->removeItem(list->getItemEnumerator()[0]));
  EXPECT_EQ(list->dataCount(), 1);
  // The data dropped is the one at the item's position, not the one it displays: item 0 showed 2,
  // yet the entry with value 1 went and value 2 remains.
  EXPECT_EQ(static_cast<ItemData*>(list->getDataEnumerator()[0].get())->value, 2);
  list->removeAll();
  EXPECT_EQ(list->itemCount(), 0);
  EXPECT_EQ(list->dataCount(), 0);
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_FALSE(first);
}

TEST_F(UILayoutGroupTest, LookupsAndSizes) {
  // Sizes come from the template at that prefab index, so they are known before any item exists.
  // An index outside the three templates gives zero.
  EXPECT_EQ(list->getItemSize(1), engine::Vector2(100.0f, 40.0f));
  EXPECT_EQ(list->getItemSize(3), engine::Vector2::zero());
  EXPECT_EQ(list->getItemSize(-1), engine::Vector2::zero());
  setValues({1, 2, 3});
  list->reload();
  int calls = 0;
  // The predicate is called for each item even when the class does not match, and then receives
  // null, so a predicate has to cope with null.
  EXPECT_EQ(list->findItem<OtherItem>([&](OtherItem* item) {
    EXPECT_EQ(item, nullptr);
    ++calls;
    return false;
  }), nullptr);
  EXPECT_EQ(calls, 3);
  PlainItem* found = list->findItem<PlainItem>([](PlainItem* item) { return item->shown == 2; });
  ASSERT_TRUE(found);
  EXPECT_EQ(found->getIndex(), 1);
  auto data = list->findData<ItemData>([](ItemData* d) { return d->value == 3; });
  ASSERT_TRUE(data);
  EXPECT_EQ(data->parent.get(), list);
  // The engine layout group stacks the items.
  list->calculateLayoutInputVertical();
  list->setLayoutVertical();
  // Item 0 is 20 high and item 1 is placed by its centre, so its y is -(20 + 20/2) = -30.
  EXPECT_EQ(dynamic_cast<engine::RectTransform*>(list->getItemAtDataIndex(1)->transform())->anchoredPosition().y, -30.0f);
}

TEST_F(UILayoutGroupTest, TemplateWithoutAnItemIsLoggedAndSkipped) {
  engine::Templates::add("UI/Item/Empty", [](engine::GameObject& root) { root.addComponent<engine::RectTransform>(); });
  list->setItemPrefabs({engine::Templates::find("UI/Item/Empty")});
  engine::LogCapture log;
  // Both entries use index 0, which now points at the template without an item. Each logs its own
  // error, hence the count of two, and the list stays empty.
  setValues({1, 2});
  list->reload();
  EXPECT_EQ(list->itemCount(), 0);
  EXPECT_EQ(log.count(engine::LogType::Error, "gave no list item"), 2u);
  engine::Templates::remove("UI/Item/Empty");
}

}  // namespace
}  // namespace Tamlib
