#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "framework/ui/UIPanel.h"

class UIManagerSlotPanel;
class UIUpgradePanel;

// The stall window's page of a delivery: its manager slot and its level-up rows, bound to one
// delivery at a time.
class UIDeliveryPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;
  using UIPanel::initialize;

  // Set by the template, the rows in the order they are bound.
  void setPanelLayout(UIManagerSlotPanel* slotPanel, std::vector<UIUpgradePanel*> panels);
  const std::vector<engine::Ref<UIUpgradePanel>>& upgradePanels() const { return m_upgradePanels; }
  int deliveryId() const { return m_deliveryId; }

  void initialize(int deliveryId) { changeData(deliveryId); }
  // Rebuilds the manager slot for that delivery (click mode on), binds every row, in list order,
  // to it, then refreshes.
  void changeData(int deliveryId);
  void refreshPanels();
  void refresh() override { refreshPanels(); }

 protected:
  // With disposing: disposes the manager slot and every row.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<UIManagerSlotPanel> m_deliverySlotPanel;
  std::vector<engine::Ref<UIUpgradePanel>> m_upgradePanels;
  int m_deliveryId = 0;
};
