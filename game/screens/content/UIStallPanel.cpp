/*
 * Ties one page of the stall window to a single stall and passes each rebind down to the page's
 * manager slot and level-up rows. The layout has to be set first, because changeData reaches only
 * the parts stored there. The refresh that ends changeData redraws the rows but not the slot.
 */
#include "game/screens/content/UIStallPanel.h"

#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/screens/content/UIUpgradePanel.h"
#include "game/screens/managers/UIManagerSlotPanel.h"

void UIStallPanel::setPanelLayout(UIManagerSlotPanel* slotPanel, std::vector<UIUpgradePanel*> panels) {
  m_stallSlotPanel = slotPanel;
  m_upgradePanels.assign(panels.begin(), panels.end());
}

void UIStallPanel::changeData(int stallId) {
  m_stallId = stallId;
  if (UIManagerSlotPanel* slot = m_stallSlotPanel.get()) {
    const CorePlayDB* play = DBHelper::get<CorePlayDB>();
    // One slot object serves each stall in turn, so its old content is disposed before it is
    // initialized again.
    slot->Dispose();
    slot->initialize({eFieldContent::Stall, play ? play->playFieldId : 0, stallId}, eManager::Stall, true);
  }
  for (const auto& row : m_upgradePanels) {
    if (UIUpgradePanel* panel = row.get()) panel->setData(stallId);
  }
  refresh();
}

void UIStallPanel::refreshPanels() {
  for (const auto& row : m_upgradePanels) {
    if (UIUpgradePanel* panel = row.get()) panel->refresh();
  }
}

void UIStallPanel::Dispose(bool disposing) {
  if (disposing) {
    if (UIManagerSlotPanel* slot = m_stallSlotPanel.get()) slot->Dispose();
    for (const auto& row : m_upgradePanels) {
      if (UIUpgradePanel* panel = row.get()) panel->Dispose();
    }
  }
  UIPanel::Dispose(disposing);
}
