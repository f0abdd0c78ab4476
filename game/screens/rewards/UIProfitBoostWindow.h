#pragma once

#include "engine/objects/Ref.h"
#include "game/screens/manager/UIGameWindow.h"
#include "game/screens/rewards/UIBoosterLayoutGroup.h"

// The boosters of the field, each started by an ad (see UIBoosterLayoutGroupItem).
//
// Buttons of its template: "ProfitBoostCloseButton" and each item's ad button.
class UIProfitBoostWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::ProfitBoostWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template.
  void setLayoutGroup(UIBoosterLayoutGroup* layoutGroup) { m_layoutGroup = layoutGroup; }

  // The window set-up, then the list.
  void initialize(Tamlib::UIWindowCreateData& createData) override;

 protected:
  // With disposing: the list, then the window base.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<UIBoosterLayoutGroup> m_layoutGroup;
};
