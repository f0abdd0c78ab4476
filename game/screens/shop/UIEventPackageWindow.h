#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/screens/manager/UIGameWindow.h"

class UIEventPackagePanel;

// The event packages, one panel each, and a button to the shop's package page, which opens
// once this window has closed.
//
// Buttons of its template: "EventPackageShopButton", "EventPackageCloseButton" and each
// panel's purchase button.
class UIEventPackageWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::EventPackageWindow).
  static void buildTemplate(engine::GameObject& root);

  // The window set-up, then every panel under it (hidden ones too) set up in order.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onOpenShopWindow();

 private:
  std::vector<engine::Ref<UIEventPackagePanel>> m_panels;
};
