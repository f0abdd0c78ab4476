#pragma once

#include <memory>

#include "game/data/kinds/eManager.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/widgets/UIGameLayoutGroup.h"

// The cards of one manager kind, held or not, in ascending sortOrder (the order among equal
// sortOrders is not fixed). Cards come from the pool "UIManagerLayoutGroupItem" when it
// exists and go back to it when the list is disposed.
class UIManagerLayoutGroup : public UIGameLayoutGroup {
 public:
  // One card's data with the order it is listed in.
  struct SortData {
    int sortOrder = 0;
    std::shared_ptr<UIManagerLayoutGroupItemCreateData> data;
  };

  // Replaces the cards with every manager of that kind in that mode and reloads.
  void setItems(eManager type, UIManagerLayoutGroupItem::eItemType itemType);

  // Makes the list on a new child of `parent`: cards in rows of `columns` from the top-left.
  static UIManagerLayoutGroup* build(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                                     int columns);
};
