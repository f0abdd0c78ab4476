#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "framework/ui/UIPanel.h"

class UIUpgradePanel;

// The stall window's page of a stall: its level-up rows, bound to one stall at a time.
class UIStallPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;
  using UIPanel::initialize;

  // Set by the template, in the order the rows are bound.
  void setUpgradePanels(std::vector<UIUpgradePanel*> panels);
  const std::vector<engine::Ref<UIUpgradePanel>>& upgradePanels() const { return m_upgradePanels; }
  int stallId() const { return m_stallId; }

  void initialize(int stallId) { changeData(stallId); }
  // Binds every row, in list order, to that stall, then refreshes.
  void changeData(int stallId);
  void refreshPanels();
  void refresh() override { refreshPanels(); }

 protected:
  // With disposing: disposes every row.
  void Dispose(bool disposing) override;

 private:
  std::vector<engine::Ref<UIUpgradePanel>> m_upgradePanels;
  int m_stallId = 0;
};
