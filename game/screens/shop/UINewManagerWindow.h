#pragma once

#include "engine/objects/Ref.h"
#include "game/screens/manager/UIGameWindow.h"

class UINewManagerInfoPanel;

// One manager granted outright, presented alone in the new-manager panel with its card; the
// tap that closes the panel closes the window. Its panel's button: "NewManagerInfoPanelButton".
class UINewManagerWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  // The template at eWindow::path(eWindow::NewManagerWindow).
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setInfoPanel(UINewManagerInfoPanel* panel);

  void initialize(Tamlib::UIWindowCreateData& createData) override;

 protected:
  // With disposing: the panel first.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<UINewManagerInfoPanel> m_infoPanel;
};
