/*
 * Keeps a list of tab items keyed by id and moves a single selection between them. initialize must
 * fill the list before setTab can find anything, and a negative selected id stands for no
 * selection. Items that no longer exist are skipped when the list is walked.
 */
#include "framework/ui/UITab.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/ui/UITabItem.h"

namespace Tamlib {

UITabItem* UITab::find(int id) const {
  for (const auto& [itemId, item] : m_tabItems) {
    if (itemId == id) return item.get();
  }
  return nullptr;
}

void UITab::initialize() {
  m_tabItems.clear();
  for (UITabItem* item : getComponentsInChildren<UITabItem>()) {
    // Runs before the id is read, so an item may still set its id in its own initialize.
    item->initialize(this);
    if (std::any_of(m_tabItems.begin(), m_tabItems.end(), [&](const auto& entry) { return entry.first == item->id(); })) {
      throw std::invalid_argument("Two tab items have the id " + std::to_string(item->id()));
    }
    m_tabItems.emplace_back(item->id(), item);
  }
}

void UITab::setTab(int id) {
  if (id == m_selectTabItemId) return;
  UITabItem* next = find(id);
  if (!next) throw std::out_of_range("No tab item has the id " + std::to_string(id));
  // Without a selection the items' looks are unknown, so all are unselected once; later changes
  // touch only two items. Going from 2 to 5 unselects 2, stores 5 and selects 5.
  if (m_selectTabItemId < 0) {
    for (const auto& entry : getItemEnumerator()) entry.second->unselect();
  } else if (UITabItem* selected = find(m_selectTabItemId)) {
    selected->unselect();
  }
  // Stored before select() runs, so an override that reads the selection sees the new id, and one
  // that calls setTab with it returns at once.
  m_selectTabItemId = id;
  next->select();
}

void UITab::resetTab() {
  if (m_selectTabItemId < 0) {
    for (const auto& entry : getItemEnumerator()) entry.second->unselect();
  } else if (UITabItem* selected = find(m_selectTabItemId)) {
    selected->unselect();
  }
  m_selectTabItemId = -1;
}

void UITab::refresh() {
  for (const auto& entry : getItemEnumerator()) entry.second->refresh();
}

std::vector<std::pair<int, UITabItem*>> UITab::getItemEnumerator() const {
  std::vector<std::pair<int, UITabItem*>> items;
  for (const auto& [id, item] : m_tabItems) {
    if (item) items.emplace_back(id, item.get());
  }
  return items;
}

void UITab::Dispose(bool disposing) {
  if (!disposing) return;
  for (const auto& entry : getItemEnumerator()) entry.second->Dispose();
  m_selectTabItemId = -1;
}

}  // namespace Tamlib
