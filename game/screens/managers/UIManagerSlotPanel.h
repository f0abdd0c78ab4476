#pragma once

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/ui/UIPanel.h"
#include "game/data/kinds/eManager.h"
#include "game/data/records/player/SlotLocationData.h"

class UIAbilityLayoutGroup;
class UIManagerLayoutGroupItem;

// The manager slot of one fishing spot, stall or delivery, as the content windows show it:
// the placed manager's card and its current ability lines, or an empty mark. In click mode
// a tap opens the select window for the slot. It redraws on every RefreshSlotPanel from
// initialize to Dispose(true) or its destruction.
class UIManagerSlotPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;
  using UIPanel::initialize;

  static constexpr engine::Vector2 PanelSize{760.0f, 360.0f};
  // Makes a slot panel named `name` (also the name of its button, so make it unique among
  // the windows) on a new child of `parent` at that position.
  static UIManagerSlotPanel* build(engine::GameObject& parent, std::string name, engine::Vector2 position);

  struct Layout {
    engine::GameObject* empty = nullptr;
    UIManagerLayoutGroupItem* item = nullptr;
    UIAbilityLayoutGroup* abilityLayoutGroup = nullptr;
  };
  void setSlotLayout(const Layout& layout);

  // Stores the slot, listens, then refresh.
  void initialize(SlotLocationData slotLocation, eManager managerType, bool isClickMode);
  void refresh() override;
  // The panel button: in click mode the select window for this slot and Se_BtnMain.
  void onClick();
  void onRefreshSlotPanelEvent(Tamlib::Events::BaseEventArgs* args);
  void onDestroy() override;

  const SlotLocationData& slotLocation() const { return m_slotLocation; }

 protected:
  void Dispose(bool disposing) override;

 private:
  void listen(bool add);

  engine::Ref<engine::GameObject> m_objEmpty;
  engine::Ref<UIManagerLayoutGroupItem> m_item;
  engine::Ref<UIAbilityLayoutGroup> m_abilityLayoutGroup;
  SlotLocationData m_slotLocation;
  bool m_isClickMode = false;
  eManager m_managerType = eManager::FishingSpot;
  bool m_listening = false;
};
