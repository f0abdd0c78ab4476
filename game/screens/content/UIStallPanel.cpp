#include "game/screens/content/UIStallPanel.h"

#include "game/screens/content/UIUpgradePanel.h"

void UIStallPanel::setUpgradePanels(std::vector<UIUpgradePanel*> panels) {
  m_upgradePanels.assign(panels.begin(), panels.end());
}

void UIStallPanel::changeData(int stallId) {
  m_stallId = stallId;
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
    for (const auto& row : m_upgradePanels) {
      if (UIUpgradePanel* panel = row.get()) panel->Dispose();
    }
  }
  UIPanel::Dispose(disposing);
}
