#pragma once

#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/screens/managers/UIAbilityLayoutGroupItem.h"
#include "game/screens/widgets/UIGameLayoutGroup.h"

// The arguments of an ability list: the ManagerAbility row shown and the lines' mode.
class UIAbilityLayoutGroupCreateData : public Tamlib::UILayoutGroupCreateData {
 public:
  UIAbilityLayoutGroupItem::eItemType itemType = UIAbilityLayoutGroupItem::eItemType::Catalog;
  int abilityId = 0;
};

// The ability lines of one manager level, one per bonus of its ManagerAbility row, each with
// the value as a percentage ("5.0%") and, unless it is the last level, the next level's
// value.
class UIAbilityLayoutGroup : public UIGameLayoutGroup {
 public:
  // Empties the list, then with a UIAbilityLayoutGroupCreateData fills one line per bonus of
  // its row; without a row (logged) the list stays empty.
  void initialize(Tamlib::UILayoutGroupCreateData* createData) override;
  // Empties the list.
  void clear();

  // Makes the list on a new child of `parent`, its lines stacked downwards.
  static UIAbilityLayoutGroup* build(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position);
};
