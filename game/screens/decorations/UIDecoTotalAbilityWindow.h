#pragma once

#include "engine/objects/Ref.h"
#include "game/screens/manager/UIGameWindow.h"

class UIDecoTotalAbilityLayoutGroup;

// The decorations' summed bonuses per ability type (UIDecoTotalAbilityLayoutGroup).
//
// Buttons of its template: "DecoTotalAbilityCloseButton".
class UIDecoTotalAbilityWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::DecoTotalAbilityWindow).
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setAbilityLayout(UIDecoTotalAbilityLayoutGroup* layoutGroup);

  void initialize(Tamlib::UIWindowCreateData& createData) override;

 private:
  engine::Ref<UIDecoTotalAbilityLayoutGroup> m_layoutGroup;
};
