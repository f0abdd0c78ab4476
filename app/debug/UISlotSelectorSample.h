#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/SlotSelector/UISlotSelector.h"

// A test bench of the reel: a button spins it to a new copy of the item template and is
// switched off until the reel has stopped.
class UISlotSelectorSample : public engine::MonoBehaviour {
 public:
  engine::Ref<Tamlib::UISlotSelector> m_selector;
  engine::Ref<engine::Button> m_changeButton;
  std::shared_ptr<const engine::Template> m_nodeItemPrefab;

  void start() override;
  // For the button.
  void onChange();

 private:
  // A hidden copy of the item template named "selectNodeItem", under this object with a
  // reset placement.
  Tamlib::UISlotSelectorNodeItem* instanceNodeItem();
};
