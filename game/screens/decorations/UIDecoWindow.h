#pragma once

#include "engine/objects/Ref.h"
#include "game/screens/manager/UIGameWindow.h"

class UIDecoLayoutGroup;

// The decoration window: a row per decoration of the design table (UIDecoLayoutGroupItem)
// and a button to the ability totals. Opening it runs tutorial 2001 and plays Se_BtnDeco.
//
// Buttons of its template: "DecoTotalAbilityButton", "DecoCloseButton".
class UIDecoWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::DecoWindow).
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setDecoLayout(UIDecoLayoutGroup* layoutGroup);

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  // The ability totals window, with Se_BtnMain.
  void onOpenDecoTotalAbilityWindow();

 private:
  engine::Ref<UIDecoLayoutGroup> m_layoutgroup;
};
