#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/ui/UITabItem.h"

// A tab of the shop: selected, it shows its page; unselected, it hides it. A tap selects it
// and plays the sub-button sound.
class UIShopTabItem : public Tamlib::UITabItem {
 public:
  // The resource's value.
  void setItemPanel(engine::GameObject* page) { m_itemPanel = page; }
  engine::GameObject* itemPanel() const { return m_itemPanel.get(); }

  void select() override;
  void unselect() override;
  void onClick() override;

 private:
  engine::Ref<engine::GameObject> m_itemPanel;
};
