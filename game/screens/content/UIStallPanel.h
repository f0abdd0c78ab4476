#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "framework/ui/UIPanel.h"

class UIManagerSlotPanel;
class UIUpgradePanel;

// The stall window's page of a stall: its manager slot and its level-up rows, bound to one
// stall at a time.
class UIStallPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;
  using UIPanel::initialize;

  // Set by the template, the rows in the order they are bound.
  void setPanelLayout(UIManagerSlotPanel* slotPanel, std::vector<UIUpgradePanel*> panels);
  const std::vector<engine::Ref<UIUpgradePanel>>& upgradePanels() const { return m_upgradePanels; }
  int stallId() const { return m_stallId; }

  void initialize(int stallId) { changeData(stallId); }
  // Rebuilds the manager slot for that stall (click mode on), binds every row, in list order,
  // to it, then refreshes.
  void changeData(int stallId);
  void refreshPanels();
  void refresh() override { refreshPanels(); }

 protected:
  // With disposing: disposes the manager slot and every row.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<UIManagerSlotPanel> m_stallSlotPanel;
  std::vector<engine::Ref<UIUpgradePanel>> m_upgradePanels;
  int m_stallId = 0;
};
