/*
 * Builds and drives a panel that shows the manager placed in one slot. build creates the child
 * objects and hands them over through setSlotLayout; initialize then stores the slot, subscribes
 * to RefreshSlotPanel and draws for the first time. Later draws look the slot up in the DB again,
 * so the panel keeps no manager id that could go stale. The subscription ends in onDestroy or
 * Dispose(true), whichever comes first.
 */
#include "game/screens/managers/UIManagerSlotPanel.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/ManagerSlotData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIAbilityLayoutGroup.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/managers/UIManagerSelectPanel.h"
#include "game/screens/managers/UIManagerSelectWindowCreateData.h"

namespace {
using Listener = Tamlib::Events::EventManager::Listener;
}

UIManagerSlotPanel* UIManagerSlotPanel::build(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  // Must be made before the next statement moves name away.
  const std::string cardName = name + "Card";
  engine::Image* image = WindowLayout::panel(parent, std::move(name), PanelSize, position, {0.85f, 0.9f, 0.95f, 1.0f});
  engine::GameObject& box = *image->gameObject();
  auto* panel = box.addComponent<UIManagerSlotPanel>();
  box.addComponent<engine::Button>()->onClick() += engine::Delegate<void()>(panel, &UIManagerSlotPanel::onClick);
  Layout layout;
  layout.item = UIManagerLayoutGroupItem::build(box, cardName, {-240.0f, 0.0f});
  // The card is a picture here: a tap anywhere on the panel is the panel's.
  layout.item->gameObject()->getComponent<engine::Image>()->setRaycastTarget(false);
  layout.abilityLayoutGroup = UIAbilityLayoutGroup::build(box, {400.0f, 300.0f}, {150.0f, 0.0f});
  engine::Image* empty = WindowLayout::panel(box, "ObjEmpty", {240.0f, 320.0f}, {-240.0f, 0.0f}, {0.6f, 0.6f, 0.6f, 1.0f});
  // Like the card, the mark lets taps through to the panel's button beneath it.
  empty->setRaycastTarget(false);
  layout.empty = empty->gameObject();
  panel->setSlotLayout(layout);
  return panel;
}

void UIManagerSlotPanel::setSlotLayout(const Layout& layout) {
  m_objEmpty = layout.empty;
  m_item = layout.item;
  m_abilityLayoutGroup = layout.abilityLayoutGroup;
}

void UIManagerSlotPanel::listen(bool add) {
  // Makes repeated calls harmless: a second initialize adds no second listener, and onDestroy
  // after Dispose(true) has nothing left to remove.
  if (add == m_listening) return;
  m_listening = add;
  // Adding and removing build the listener from the same object and method, so both name the same
  // subscription.
  const Listener listener(this, &UIManagerSlotPanel::onRefreshSlotPanelEvent);
  if (add) {
    Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshSlotPanel, listener);
  } else {
    Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshSlotPanel, listener);
  }
}

void UIManagerSlotPanel::initialize(SlotLocationData slotLocation, eManager managerType, bool isClickMode) {
  m_slotLocation = slotLocation;
  m_managerType = managerType;
  m_isClickMode = isClickMode;
  listen(true);
  refresh();
}

void UIManagerSlotPanel::refresh() {
  const ManagerSlotData* slot = DBHelper::getManagerSlot(m_slotLocation);
  // A slot without a record is drawn as manager id 0.
  showSlotManager(slot ? slot->managerId() : 0, m_objEmpty.get(), m_item.get(), m_abilityLayoutGroup.get());
}

void UIManagerSlotPanel::onClick() {
  // The button exists in both modes; outside click mode a tap opens nothing and plays no sound.
  if (!m_isClickMode) return;
  UIManagerSelectWindowCreateData data;
  data.managerType = m_managerType;
  data.slotLocation = m_slotLocation;
  WindowHelper::openManagerSelectWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIManagerSlotPanel::onRefreshSlotPanelEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  // The arguments are not read, so the panel redraws whichever slot the event was raised for.
  refresh();
}

void UIManagerSlotPanel::onDestroy() { listen(false); }

void UIManagerSlotPanel::Dispose(bool disposing) {
  if (disposing) {
    listen(false);
    if (UIAbilityLayoutGroup* abilities = m_abilityLayoutGroup.get()) abilities->Dispose();
  }
  UIPanel::Dispose(disposing);
}
