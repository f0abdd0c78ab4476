#pragma once

#include <memory>
#include <vector>

#include "framework/ui/Loading/LoadingItem.h"

namespace Tamlib::Loading {

// The ordered steps of a loading screen; it owns them.
class LoadingContainer {
 public:
  void add(std::unique_ptr<LoadingItem> item) {
    if (item) m_items.push_back(std::move(item));
  }
  int itemCount() const { return static_cast<int>(m_items.size()); }
  const std::vector<std::unique_ptr<LoadingItem>>& items() const { return m_items; }
  // Runs one step; an index outside the list does nothing.
  void run(int index, ProgressCallback progress) {
    if (index >= 0 && index < itemCount()) m_items[static_cast<std::size_t>(index)]->run(std::move(progress));
  }
  // Runs every step in order with the same callback, without waiting between them.
  void run(const ProgressCallback& progress) {
    for (auto& item : m_items) item->run(progress);
  }

 private:
  std::vector<std::unique_ptr<LoadingItem>> m_items;
};

}  // namespace Tamlib::Loading
