#include "game/screens/content/UIDeliveryPanel.h"

#include "game/screens/content/UIUpgradePanel.h"

void UIDeliveryPanel::setUpgradePanels(std::vector<UIUpgradePanel*> panels) {
  m_upgradePanels.assign(panels.begin(), panels.end());
}

void UIDeliveryPanel::changeData(int deliveryId) {
  m_deliveryId = deliveryId;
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
    for (const auto& row : m_upgradePanels) {
      if (UIUpgradePanel* panel = row.get()) panel->Dispose();
    }
  }
  UIPanel::Dispose(disposing);
}
