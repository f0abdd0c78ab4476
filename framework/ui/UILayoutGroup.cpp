/*
 * Keeps two parallel lists, m_datas and m_items, matched by position, and keeps the items' sibling
 * order equal to their list order. Data is added first; reload then walks it, reusing old items by
 * class and sending the rest through makeItem, which takes from a pool or copies a template. Each
 * data entry carries the list and the pool flag to its item, and that flag later decides how the
 * item is disposed. Items are held by Ref, so loops check for entries whose item is gone.
 */
#include "framework/ui/UILayoutGroup.h"

#include <algorithm>
#include <deque>
#include <typeinfo>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"

namespace Tamlib {

void UILayoutGroup::setItemPrefabs(std::vector<std::shared_ptr<const engine::Template>> prefabs) {
  m_itemPrefabs.clear();
  for (auto& source : prefabs) {
    Prefab prefab;
    prefab.source = std::move(source);
    m_itemPrefabs.push_back(std::move(prefab));
  }
}

// Null for an index outside the templates and also for an empty template entry, so callers need
// only one check.
UILayoutGroup::Prefab* UILayoutGroup::prefabOf(const UILayoutGroupItemCreateData& data) {
  if (data.itemPrefabIndex < 0 || data.itemPrefabIndex >= itemPrefabCount()) return nullptr;
  Prefab& prefab = m_itemPrefabs[static_cast<std::size_t>(data.itemPrefabIndex)];
  return prefab.source ? &prefab : nullptr;
}

void UILayoutGroup::probe(Prefab& prefab) {
  if (prefab.probed || !prefab.source) return;
  // Set before building, so a template that yields no copy or no item is not tried again.
  prefab.probed = true;
  // A template is a builder: build one copy to learn its item class and size.
  engine::GameObject* copy = prefab.source->instantiate();
  if (!copy) return;
  // typeid on the dereferenced item gives its most derived class. Without an item component
  // itemClass stays empty, and reload then never reuses an item for this template.
  if (UILayoutGroupItem* item = copy->getComponent<UILayoutGroupItem>()) prefab.itemClass = std::type_index(typeid(*item));
  if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) prefab.size = rect->rect().size();
  engine::Object::destroyImmediate(copy);
}

int UILayoutGroup::addData(DataPtr data) {
  if (!data) return -1;
  data->parent = this;
  Prefab* prefab = prefabOf(*data);
  // Needed for reused items, which skip makeItem and read the flag straight from the data in
  // initialize.
  data->isPoolObject = prefab && existPool(prefab->source->name());
  m_datas.push_back(std::move(data));
  return dataCount() - 1;
}

engine::Transform* UILayoutGroup::itemParent() const {
  return m_layoutGroup ? m_layoutGroup->transform() : transform();
}

UILayoutGroupItem* UILayoutGroup::makeItem(const DataPtr& data) {
  Prefab* prefab = prefabOf(*data);
  if (!prefab) {
    engine::Log::error("UILayoutGroup " + name() + ": no item template " + std::to_string(data->itemPrefabIndex));
    return nullptr;
  }
  const std::string& templateName = prefab->source->name();
  UILayoutGroupItem* item = nullptr;
  // An existing pool is the only source: if it gives nothing, no copy is made instead. The flag is
  // set again because the pool may have appeared or gone since addData.
  if (existPool(templateName)) {
    data->isPoolObject = true;
    item = getPoolItem(templateName);
  } else {
    data->isPoolObject = false;
    if (engine::GameObject* copy = prefab->source->instantiate()) {
      item = copy->getComponent<UILayoutGroupItem>();
      if (!item) engine::Object::destroyImmediate(copy);
    }
  }
  if (!item) {
    engine::Log::error("UILayoutGroup " + name() + ": " + templateName + " gave no list item");
    return nullptr;
  }
  engine::Transform* at = item->transform();
  at->setParent(itemParent(), false);
  at->setLocalScale(engine::Vector3::one());
  engine::Vector3 position = at->localPosition();
  // Keeps x and y but flattens the depth.
  at->setLocalPosition({position.x, position.y, 0.0f});
  // The item is not in m_items yet, so the count is the index it will get.
  at->setSiblingIndex(itemCount());
  data->parent = this;
  item->initialize(data.get());
  return item;
}

UILayoutGroupItem* UILayoutGroup::addItem(const DataPtr& data) {
  UILayoutGroupItem* item = makeItem(data);
  if (item) m_items.emplace_back(item);
  return item;
}

void UILayoutGroup::disposeItem(UILayoutGroupItem* item) {
  if (item) item->Dispose();
}

// Rebuilds m_items in data order. Each data entry uses up one old item, whether it fits or not:
// with old items of classes A, B, A and data wanting B, B, the first A is disposed and replaced by
// a new B, the old B is reused, and the last A is disposed as left over.
void UILayoutGroup::reload() {
  std::vector<engine::Ref<UILayoutGroupItem>> previous;
  previous.swap(m_items);
  if (m_datas.empty()) {
    for (auto& item : previous) disposeItem(item.get());
    return;
  }
  std::deque<engine::Ref<UILayoutGroupItem>> reusable;
  for (auto& item : previous) {
    if (item) reusable.push_back(item);
  }
  for (const DataPtr& data : m_datas) {
    if (reusable.empty()) {
      addItem(data);
      continue;
    }
    engine::Ref<UILayoutGroupItem> head = reusable.front();
    reusable.pop_front();
    Prefab* prefab = prefabOf(*data);
    if (prefab) probe(*prefab);
    const UILayoutGroupItem& headItem = *head;
    // Needs the exact class; an item of a derived class does not count as a match.
    if (prefab && prefab->itemClass && *prefab->itemClass == std::type_index(typeid(headItem))) {
      m_items.push_back(head);
      head->initialize(data.get());
    } else {
      disposeItem(head.get());
      addItem(data);
    }
  }
  for (auto& item : reusable) disposeItem(item.get());
  // Reused items still have their old sibling places, and new ones were placed while leftovers
  // were under the same parent.
  sort();
}

void UILayoutGroup::reload(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= dataCount()) return;
  addItem(m_datas[static_cast<std::size_t>(dataIndex)]);
}

bool UILayoutGroup::removeItem(UILayoutGroupItem* item) {
  int index = getIndex(item);
  if (index < 0) return false;
  // Item and data leave together, so later positions still match. This happens before disposal, so
  // during its Dispose the item finds index -1 and the list no longer holds its data.
  m_items.erase(m_items.begin() + index);
  if (index < dataCount()) m_datas.erase(m_datas.begin() + index);
  disposeItem(item);
  sort();
  return true;
}

void UILayoutGroup::removeAll() {
  for (int i = itemCount() - 1; i >= 0; --i) {
    // Going backwards keeps the lower indices valid. The bound is checked again because removeItem
    // is virtual and may take out more than one item.
    if (i < itemCount()) removeItem(m_items[static_cast<std::size_t>(i)].get());
  }
  // Clears what removeItem refuses, such as entries whose item is already gone, and data without
  // an item.
  m_items.clear();
  m_datas.clear();
}

void UILayoutGroup::refresh() {
  for (auto& item : getItemEnumerator()) item->refresh();
}

int UILayoutGroup::getIndex(const UILayoutGroupItem* item) const {
  // Without this check, null would match an entry whose item is gone.
  if (!item) return -1;
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i].get() == item) return static_cast<int>(i);
  }
  return -1;
}

UILayoutGroupItem* UILayoutGroup::getItemAtDataIndex(int index) const {
  if (index < 0 || index >= dataCount() || index >= itemCount()) return nullptr;
  return m_items[static_cast<std::size_t>(index)].get();
}

engine::Vector2 UILayoutGroup::getItemSize(int templateIndex) {
  if (templateIndex < 0 || templateIndex >= itemPrefabCount()) return engine::Vector2::zero();
  Prefab& prefab = m_itemPrefabs[static_cast<std::size_t>(templateIndex)];
  probe(prefab);
  return prefab.size;
}

// Takes in an existing item without adding data for it. A negative index appends.
void UILayoutGroup::setChild(UILayoutGroupItem* item, int index) {
  if (!item) return;
  item->transform()->setParent(itemParent(), false);
  if (index < 0) {
    m_items.emplace_back(item);
    item->transform()->setSiblingIndex(itemCount() - 1);
  } else {
    // An index past the end is clamped: 10 in a list of three items is stored at 3, and sort
    // corrects the sibling index to match.
    std::size_t at = std::min(static_cast<std::size_t>(index), m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), engine::Ref<UILayoutGroupItem>(item));
    item->transform()->setSiblingIndex(index);
  }
  sort();
}

// Unlike removeItem, this neither disposes the item nor drops its data; the item is left without a
// parent for the caller to place.
bool UILayoutGroup::removeChild(UILayoutGroupItem* item) {
  int index = getIndex(item);
  if (index < 0) return false;
  m_items.erase(m_items.begin() + index);
  item->transform()->setParent(nullptr, false);
  sort();
  return true;
}

std::vector<UILayoutGroupItem*> UILayoutGroup::getItemEnumerator() const {
  std::vector<UILayoutGroupItem*> items;
  for (const auto& item : m_items) {
    if (item) items.push_back(item.get());
  }
  return items;
}

// Works from front to back and writes only the places that differ, so a list already in order
// causes no hierarchy changes.
void UILayoutGroup::sort() {
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    UILayoutGroupItem* item = m_items[i].get();
    if (item && item->transform()->getSiblingIndex() != static_cast<int>(i)) {
      item->transform()->setSiblingIndex(static_cast<int>(i));
    }
  }
}

void UILayoutGroup::setLayoutHorizontal() {
  if (m_layoutGroup) m_layoutGroup->setLayoutHorizontal();
}
void UILayoutGroup::setLayoutVertical() {
  if (m_layoutGroup) m_layoutGroup->setLayoutVertical();
}
void UILayoutGroup::calculateLayoutInputHorizontal() {
  if (m_layoutGroup) m_layoutGroup->calculateLayoutInputHorizontal();
}
void UILayoutGroup::calculateLayoutInputVertical() {
  if (m_layoutGroup) m_layoutGroup->calculateLayoutInputVertical();
}

void UILayoutGroup::Dispose() { Dispose(true); }

void UILayoutGroup::Dispose(bool disposing) {
  if (!disposing) return;
  std::vector<engine::Ref<UILayoutGroupItem>> items;
  // Emptied before disposal, so changes an item makes to the list meanwhile cannot disturb the
  // loop. Unlike in removeItem, the data outlives the items' disposal.
  items.swap(m_items);
  for (auto& item : items) disposeItem(item.get());
  m_datas.clear();
}

}  // namespace Tamlib
