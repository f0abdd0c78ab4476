/*
 * Passes one delivery id down to a manager slot and a list of upgrade rows, and passes refresh and
 * disposal down the same way. The children are held by Ref and tested at each use, so one that has
 * gone is skipped.
 */
#include "game/screens/content/UIDeliveryPanel.h"

#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/screens/content/UIUpgradePanel.h"
#include "game/screens/managers/UIManagerSlotPanel.h"

void UIDeliveryPanel::setPanelLayout(UIManagerSlotPanel* slotPanel, std::vector<UIUpgradePanel*> panels) {
  m_deliverySlotPanel = slotPanel;
  m_upgradePanels.assign(panels.begin(), panels.end());
}

void UIDeliveryPanel::changeData(int deliveryId) {
  m_deliveryId = deliveryId;
  if (UIManagerSlotPanel* slot = m_deliverySlotPanel.get()) {
    const CorePlayDB* play = DBHelper::get<CorePlayDB>();
    // The slot is disposed before it is set up again, so the previous delivery's binding is
    // released first. Without play data the field id passed on is 0.
    slot->Dispose();
    slot->initialize({eFieldContent::Delivery, play ? play->playFieldId : 0, deliveryId}, eManager::Delivery, true);
  }
  for (const auto& row : m_upgradePanels) {
    if (UIUpgradePanel* panel = row.get()) panel->setData(deliveryId);
  }
  refresh();
}

void UIDeliveryPanel::refreshPanels() {
  for (const auto& row : m_upgradePanels) {
    if (UIUpgradePanel* panel = row.get()) panel->refresh();
  }
}

void UIDeliveryPanel::Dispose(bool disposing) {
  if (disposing) {
    if (UIManagerSlotPanel* slot = m_deliverySlotPanel.get()) slot->Dispose();
    for (const auto& row : m_upgradePanels) {
      if (UIUpgradePanel* panel = row.get()) panel->Dispose();
    }
  }
  UIPanel::Dispose(disposing);
}
