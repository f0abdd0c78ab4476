#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "framework/ui/UIPanel.h"

class UIUpgradePanel;

// The stall window's page of a delivery: its level-up rows, bound to one delivery at a time.
class UIDeliveryPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;
  using UIPanel::initialize;

  // Set by the template, in the order the rows are bound.
  void setUpgradePanels(std::vector<UIUpgradePanel*> panels);
  const std::vector<engine::Ref<UIUpgradePanel>>& upgradePanels() const { return m_upgradePanels; }
  int deliveryId() const { return m_deliveryId; }

  void initialize(int deliveryId) { changeData(deliveryId); }
  // Binds every row, in list order, to that delivery, then refreshes.
  void changeData(int deliveryId);
  void refreshPanels();
  void refresh() override { refreshPanels(); }

 protected:
  // With disposing: disposes every row.
  void Dispose(bool disposing) override;

 private:
  std::vector<engine::Ref<UIUpgradePanel>> m_upgradePanels;
  int m_deliveryId = 0;
};
