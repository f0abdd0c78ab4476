/*
 * Lets the player pick a manager for one slot and place it there or take it out. A selection,
 * whether from a tap or from opening the window, travels as SelectManagerCard to one handler,
 * which moves the frame, fills the select panel and sets the buttons. The selected id is held by
 * the panel alone, and equip and unequip read it from there. A placement is recorded twice, in the
 * slot and in the manager's slotLocation, and both have to change before the events go out,
 * because listeners read the records again.
 */
#include "game/screens/managers/UIManagerSelectWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/ManagerSlotData.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/field/root/FieldEvents.h"
#include "game/screens/managers/UIManagerLayoutGroup.h"
#include "game/screens/managers/UIManagerSelectPanel.h"
#include "game/screens/managers/UIManagerSelectWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/shop/UIShopWindowCreateData.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

eString titleOf(eManager type) {
  switch (type) {
    case eManager::Stall:
      return eString::Stall;
    case eManager::Delivery:
      return eString::Transporter;
    case eManager::FishingSpot:
    default:
      return eString::FishingSpot;
  }
}

// The cards compare the id themselves, so an id that no card shows changes nothing.
void outline(int managerId, bool active) {
  FieldEvents::raise<SetActiveManagerCardOutline>(eUIEvent::SetActiveManagerCardOutline, managerId, active);
}

// Announces a changed slot: its panels, the manager's cards, the content and its model.
void slotChanged(const SlotLocationData& location, int cardId, int modelId, bool active) {
  // Called once the records are written: a card that hears RefreshManagerCard reads its equipped
  // mark from them at once.
  FieldEvents::raise<RefreshManagerSlotPanelArgs>(eUIEvent::RefreshSlotPanel);
  FieldEvents::raise<RefreshManagerCardEventArgs>(eUIEvent::RefreshManagerCard, cardId);
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, location.contentType,
                                                    location.contentId);
  FieldEvents::raise<SetActiveManagerModelEventArgs>(eFieldEvent::SetActiveManagerModel, location.contentType,
                                                     location.contentId, modelId, active);
}

void show(engine::Button* button, bool active) {
  if (!button) return;
  button->gameObject()->setActive(active);
  // A hidden button is also made non-interactable, and both are restored together.
  button->setInteractable(active);
}

}  // namespace

void UIManagerSelectWindow::setSelectLayout(const Layout& layout) {
  m_managerSelectPanel = layout.selectPanel;
  m_layoutGroup = layout.layoutGroup;
  m_textTitleName = layout.titleName;
  m_btnEquip = layout.equip;
  m_btnUnequip = layout.unequip;
  m_btnShop = layout.shop;
}

void UIManagerSelectWindow::listen(bool add) {
  // Initializing again adds no second listener, which would handle each tap twice; onDestroy after
  // Dispose removes nothing more.
  if (add == m_listening) return;
  m_listening = add;
  const Listener listener(this, &UIManagerSelectWindow::onSelectManagerCardEvent);
  if (add) {
    Tamlib::Events::EventManager::AddListener(eUIEvent::SelectManagerCard, listener);
  } else {
    Tamlib::Events::EventManager::RemoveListener(eUIEvent::SelectManagerCard, listener);
  }
}

void UIManagerSelectWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // The window has to listen before the end of this method, where it raises the event that selects
  // the slot's manager for itself.
  listen(true);
  if (const auto* select = dynamic_cast<const UIManagerSelectWindowCreateData*>(&createData)) {
    m_slotLocation = select->slotLocation;
    m_managerType = select->managerType;
  }
  if (UIManagerLayoutGroup* list = m_layoutGroup.get()) {
    list->initialize(nullptr);
    // The cards have to exist before the selection is raised, because a new card starts with its
    // frame hidden and would miss an earlier outline event.
    list->setItems(m_managerType, UIManagerLayoutGroupItem::eItemType::Select);
  }
  if (engine::Text* title = m_textTitleName.get()) title->setText(StringHelper::get(titleOf(m_managerType)));
  const ManagerSlotData* slot = DBHelper::getManagerSlot(m_slotLocation);
  // An empty or unknown slot gives 0, which leads to the empty mark in the panel and the shop
  // button.
  const int placed = slot ? slot->managerId() : 0;
  refreshEquipmentButton(placed);
  FieldEvents::raise<SelectManagerCardEventArgs>(eUIEvent::SelectManagerCard, placed);
}

int UIManagerSelectWindow::selectedId() const {
  const UIManagerSelectPanel* panel = m_managerSelectPanel.get();
  return panel ? panel->managerId() : 0;
}

void UIManagerSelectWindow::onSelectManagerCardEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* select = dynamic_cast<const SelectManagerCardEventArgs*>(args);
  if (!select) return;
  // The former card loses its frame first, while the panel still holds the former id; setManager
  // overwrites it. On a second tap on the same card the frame goes off and on again, so it stays.
  outline(selectedId(), false);
  if (UIManagerSelectPanel* panel = m_managerSelectPanel.get()) panel->setManager(select->managerId());
  outline(select->managerId(), true);
  refreshEquipmentButton(select->managerId());
}

void UIManagerSelectWindow::refreshEquipmentButton(int managerId) {
  // The three buttons share one place, and these conditions show exactly one: Equip for a held
  // manager without a slot, Unequip for a held one in a slot, the shop for one not held or when
  // nothing is selected.
  const ManagerData* owned = managerId > 0 ? DBHelper::get<ManagerDB>()->getManager(managerId) : nullptr;
  const bool placed = owned && owned->slotLocation.contentType != eFieldContent::None;
  show(m_btnEquip.get(), owned && !placed);
  show(m_btnUnequip.get(), placed);
  if (engine::GameObject* shop = m_btnShop.get()) shop->setActive(!owned);
}

void UIManagerSelectWindow::onClickEquip() {
  const ManagerSlotData* slot = DBHelper::getManagerSlot(m_slotLocation);
  // Equip is offered for a manager placed nowhere, so unequip finds no other slot for the
  // selection and empties this window's slot. The selection survives that, and equip then places
  // it.
  if (slot && slot->isEquipped()) unequip();
  equip();
  engine::AudioMiddleware::playSound(eSound::Se_CatMeow_01);
}

void UIManagerSelectWindow::onClickUnequip() {
  unequip();
  engine::AudioMiddleware::playSound(eSound::Se_CatMeow_01);
}

void UIManagerSelectWindow::unequip() {
  ManagerDB* managers = DBHelper::get<ManagerDB>();
  const int selected = selectedId();
  const ManagerData* chosen = managers->getManager(selected);
  // A manager placed in another content's slot comes out of that slot.
  SlotLocationData location = m_slotLocation;
  // If this window's slot has content id 3 and the chosen manager sits at content 7, the slot at 7
  // is emptied. With a content id of 0 or 3 the window's own slot is used.
  if (chosen && chosen->slotLocation.contentId != 0 && chosen->slotLocation.contentId != m_slotLocation.contentId) {
    location = chosen->slotLocation;
  }
  ManagerSlotData* slot = DBHelper::getManagerSlot(location);
  if (!slot) return;
  // The id is read before the slot is cleared, since it is needed below for the manager's record
  // and the events. It need not be the selected one: on an occupied slot, Equip takes out the
  // former manager here.
  const int id = slot->managerId();
  slot->unequip();
  // An empty location is what marks a manager as placed nowhere, for the buttons here and for the
  // equipped mark on its card.
  if (ManagerData* previous = managers->getManager(id)) previous->slotLocation = SlotLocationData{};
  // The selected manager is shown again, not the removed one, so the selection stays as it was.
  if (UIManagerSelectPanel* panel = m_managerSelectPanel.get()) panel->setManager(selected);
  refreshEquipmentButton(selected);
  // The events name the slot that was really emptied, which may not be this window's, and model 0
  // as inactive.
  slotChanged(location, id, 0, false);
}

void UIManagerSelectWindow::equip() {
  ManagerSlotData* slot = DBHelper::getManagerSlot(m_slotLocation);
  const int selected = selectedId();
  ManagerData* chosen = DBHelper::get<ManagerDB>()->getManager(selected);
  // Both records have to be there before either is written, or the slot and the manager would
  // disagree.
  if (!slot || !chosen) return;
  slot->equip(DBHelper::get<CorePlayDB>()->playFieldId, selected);
  // The manager's side of the placement is set before the buttons are refreshed, which turns Equip
  // into Unequip.
  chosen->slotLocation = m_slotLocation;
  if (UIManagerSelectPanel* panel = m_managerSelectPanel.get()) panel->setManager(selected);
  refreshEquipmentButton(selected);
  slotChanged(m_slotLocation, selected, selected, true);
}

void UIManagerSelectWindow::onDestroy() { listen(false); }

void UIManagerSelectWindow::Dispose(bool disposing) {
  if (disposing) {
    listen(false);
    // The list is disposed explicitly, and before the window's base, so its cards go back to the
    // pool while the list is still there.
    if (UIManagerLayoutGroup* list = m_layoutGroup.get()) list->Dispose();
  }
  UIGameWindow::Dispose(disposing);
}

void UIManagerSelectWindow::onClickShop() {
  UIShopWindowCreateData data;
  WindowHelper::openShopWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}
