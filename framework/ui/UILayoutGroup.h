#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UILayoutGroupItem.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"

namespace engine {
class Template;
}

namespace Tamlib {

// A data-driven list: the owner fills the data, then reload makes, reuses or disposes
// items so that item i shows data i. Items come from a pool when one exists for their
// template, else they are copies of the template.
class UILayoutGroup : public engine::MonoBehaviour {
 public:
  using DataPtr = std::shared_ptr<UILayoutGroupItemCreateData>;

  // The engine layout group that arranges the items; items go under its object (under the
  // list's own object while none is set).
  engine::LayoutGroup* layoutGroup() const { return m_layoutGroup.get(); }
  void setLayoutGroup(engine::LayoutGroup* layoutGroup) { m_layoutGroup = layoutGroup; }
  // The item templates; a template's name is also the name of its pool.
  void setItemPrefabs(std::vector<std::shared_ptr<const engine::Template>> prefabs);
  int itemPrefabCount() const { return static_cast<int>(m_itemPrefabs.size()); }
  int itemCount() const { return static_cast<int>(m_items.size()); }
  int dataCount() const { return static_cast<int>(m_datas.size()); }

  virtual void initialize(UILayoutGroupCreateData* createData) { (void)createData; }

  // Appends the data (owned by the list from now on) and returns its index.
  int addData(DataPtr data);
  template <class D>
  void setDatas(const std::vector<std::shared_ptr<D>>& datas) {
    clearDatas();
    for (const auto& data : datas) addData(data);
  }
  void clearDatas() { m_datas.clear(); }
  // Binds items to the data. An item of another class than the data's template wants is
  // disposed and replaced, so every data index is handled once.
  void reload();
  // Appends a new item for that data; existing items are not touched.
  void reload(int dataIndex);

  virtual bool removeItem(UILayoutGroupItem* item);
  virtual void removeAll();
  virtual void refresh();

  template <class C>
  C* findItem(const std::function<bool(C*)>& predicate) const {
    for (const auto& item : m_items) {
      C* typed = dynamic_cast<C*>(item.get());
      if (predicate(typed)) return typed;
    }
    return nullptr;
  }
  template <class D>
  std::shared_ptr<D> findData(const std::function<bool(D*)>& predicate) const {
    for (const DataPtr& data : m_datas) {
      auto typed = std::dynamic_pointer_cast<D>(data);
      if (predicate(typed.get())) return typed;
    }
    return nullptr;
  }
  int getIndex(const UILayoutGroupItem* item) const;
  UILayoutGroupItem* getItemAtDataIndex(int index) const;
  // The size of that template's rectangle; zero outside the template list.
  engine::Vector2 getItemSize(int templateIndex);
  void setChild(UILayoutGroupItem* item, int index);
  bool removeChild(UILayoutGroupItem* item);
  std::vector<UILayoutGroupItem*> getItemEnumerator() const;
  const std::vector<DataPtr>& getDataEnumerator() const { return m_datas; }

  void setLayoutHorizontal();
  void setLayoutVertical();
  void calculateLayoutInputHorizontal();
  void calculateLayoutInputVertical();

  // Whether a pool of that name exists; none in the base.
  virtual bool existPool(std::string_view templateName) {
    (void)templateName;
    return false;
  }
  // An item taken from that pool; none in the base.
  virtual UILayoutGroupItem* getPoolItem(std::string_view templateName) {
    (void)templateName;
    return nullptr;
  }
  template <class C>
  C* getPoolItem(std::string_view templateName) {
    return dynamic_cast<C*>(getPoolItem(templateName));
  }

  // Disposes every item and drops the items and the data.
  virtual void Dispose();

 protected:
  virtual void Dispose(bool disposing);
  UILayoutGroupItem* addItem(const DataPtr& data);

 private:
  struct Prefab {
    std::shared_ptr<const engine::Template> source;
    bool probed = false;
    std::optional<std::type_index> itemClass;
    engine::Vector2 size;
  };

  // Makes the item for data (from its pool or as a copy) and initialises it; not added to
  // the item list. None (logged) when the data names no template or it has no item.
  UILayoutGroupItem* makeItem(const DataPtr& data);
  Prefab* prefabOf(const UILayoutGroupItemCreateData& data);
  void probe(Prefab& prefab);
  engine::Transform* itemParent() const;
  void sort();
  static void disposeItem(UILayoutGroupItem* item);

  engine::Ref<engine::LayoutGroup> m_layoutGroup;
  std::vector<engine::Ref<UILayoutGroupItem>> m_items;
  std::vector<DataPtr> m_datas;
  std::vector<Prefab> m_itemPrefabs;
};

}  // namespace Tamlib
