#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/ui/UIPanel.h"

class UIAbilityLayoutGroup;
class UIManagerLayoutGroupItem;

// The manager chosen in the select window: its card (a tap opens its info window) and its
// ability lines at its current level (its first when not held), or an empty mark when none
// is chosen.
class UIManagerSelectPanel : public Tamlib::UIPanel {
 public:
  struct Layout {
    engine::GameObject* empty = nullptr;
    UIManagerLayoutGroupItem* item = nullptr;
    UIAbilityLayoutGroup* abilityLayoutGroup = nullptr;
  };
  void setSelectLayout(const Layout& layout);

  // 0 or less: nothing chosen.
  void setManager(int managerId);
  int managerId() const { return m_managerId; }

 private:
  engine::Ref<engine::GameObject> m_objEmpty;
  engine::Ref<UIManagerLayoutGroupItem> m_managerLayoutGroupItem;
  engine::Ref<UIAbilityLayoutGroup> m_abilityLayoutGroup;
  int m_managerId = 0;
};

// Shows the manager's card in Catalog mode and its current (or first) ability lines in
// Select mode; with no such manager the lines are cleared, the card hidden and `empty`
// shown. Shared by the slot and select panels.
void showSlotManager(int managerId, engine::GameObject* empty, UIManagerLayoutGroupItem* item,
                     UIAbilityLayoutGroup* abilities);
