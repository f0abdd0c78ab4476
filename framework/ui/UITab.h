#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib {

class UITabItem;

// A tab bar: gathers the tab items under it, keys them by their ids and keeps one selected.
class UITab : public UIPanel {
 public:
  using UIPanel::Dispose;

  // The look of a tab item.
  struct ItemInfo {
    std::shared_ptr<engine::Sprite> bg;
    engine::Color bgColor = engine::Color::white();
    engine::Color itemColor = engine::Color::white();
    engine::Color textColor = engine::Color::white();
  };

  // Collects the tab items on active objects at and under the tab, in hierarchy order, and
  // initialises each with this tab. Two items with one id: std::invalid_argument at the
  // second (whose initialise has run).
  void initialize() override;
  // Selects the item of that id; an id that is not in the tab throws std::out_of_range
  // before anything changes.
  virtual void setTab(int id);
  // Unselects the selected item (every item when none is) and clears the selection.
  virtual void resetTab();
  void refresh() override;

  template <class T>
  T* getTabItem(int id) const {
    return dynamic_cast<T*>(find(id));
  }
  bool existTabItem(int id) const { return find(id) != nullptr; }
  // (id, item) in the order the items were added.
  std::vector<std::pair<int, UITabItem*>> getItemEnumerator() const;
  int selectTabItemId() const { return m_selectTabItemId; }

 protected:
  // With disposing: disposes every item and clears the selection; the items stay listed.
  void Dispose(bool disposing) override;

 private:
  UITabItem* find(int id) const;

  std::vector<std::pair<int, engine::Ref<UITabItem>>> m_tabItems;
  int m_selectTabItemId = -1;
};

}  // namespace Tamlib
