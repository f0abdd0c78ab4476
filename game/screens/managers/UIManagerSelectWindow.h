#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/data/kinds/eManager.h"
#include "game/data/records/player/SlotLocationData.h"
#include "game/screens/manager/UIGameWindow.h"

class UIManagerLayoutGroup;
class UIManagerSelectPanel;

// The managers of one kind for one slot, as Select cards: a tap selects a card (its frame
// shows), the select panel shows it, and Equip (a held manager placed nowhere) or Unequip
// (a held manager placed somewhere) apply to it; a manager not held offers the shop. The
// slot's manager is selected when the window opens.
//
// Equip on an occupied slot first takes the slot's manager out. Unequip takes the selected
// manager out of the slot it sits in, which is another content's slot when it was placed
// there. Each raises RefreshSlotPanel, RefreshManagerCard, RefreshContentStatus and
// SetActiveManagerModel for the slot it changes; the records reach the device at the next
// full save.
//
// Buttons of its template: "ManagerSelectEquipButton", "ManagerSelectUnequipButton",
// "ManagerSelectCloseButton" and the shop button "ManagerSelectShop".
class UIManagerSelectWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  // The template at eWindow::path(eWindow::ManagerSelectWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    UIManagerSelectPanel* selectPanel = nullptr;
    UIManagerLayoutGroup* layoutGroup = nullptr;
    engine::Text* titleName = nullptr;
    engine::Button* equip = nullptr;
    engine::Button* unequip = nullptr;
    engine::GameObject* shop = nullptr;
  };
  void setSelectLayout(const Layout& layout);

  // A UIManagerSelectWindowCreateData.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onSelectManagerCardEvent(Tamlib::Events::BaseEventArgs* args);
  void onClickEquip();
  void onClickUnequip();
  // The shop button: the main button sound and the shop on its first page.
  void onClickShop();
  void onDestroy() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void listen(bool add);
  void refreshEquipmentButton(int managerId);
  void equip();
  void unequip();
  int selectedId() const;

  engine::Ref<UIManagerSelectPanel> m_managerSelectPanel;
  engine::Ref<UIManagerLayoutGroup> m_layoutGroup;
  engine::Ref<engine::Text> m_textTitleName;
  engine::Ref<engine::Button> m_btnEquip;
  engine::Ref<engine::Button> m_btnUnequip;
  engine::Ref<engine::GameObject> m_btnShop;
  eManager m_managerType = eManager::FishingSpot;
  SlotLocationData m_slotLocation;
  bool m_listening = false;
};
