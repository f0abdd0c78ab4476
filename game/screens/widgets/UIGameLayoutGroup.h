#pragma once

#include <string_view>

#include "framework/ui/UILayoutGroup.h"

// The game's data-driven list: items whose template has a pool in the game pool manager
// come from that pool.
class UIGameLayoutGroup : public Tamlib::UILayoutGroup {
 public:
  using UILayoutGroup::getPoolItem;

  // Whether the game pool manager exists and has a pool of that name.
  bool existPool(std::string_view templateName) override;
  // An item popped from that pool; none when there is no such pool or it has no copy left.
  Tamlib::UILayoutGroupItem* getPoolItem(std::string_view templateName) override;
};
