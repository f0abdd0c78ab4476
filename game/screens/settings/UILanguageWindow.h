#pragma once

#include "engine/objects/Ref.h"
#include "game/screens/manager/UIGameWindow.h"

#include "game/screens/settings/UILanguageLayoutGroup.h"

// The language list, opened from the settings window.
//
// Buttons of its template: "LanguageCloseButton" and one per language (see
// UILanguageLayoutGroupItem).
class UILanguageWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::LanguageWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template.
  void setLayoutGroup(UILanguageLayoutGroup* layoutGroup) { m_layoutGroup = layoutGroup; }

  // The window set-up, then the list.
  void initialize(Tamlib::UIWindowCreateData& createData) override;

 protected:
  // With disposing: the list, then the window base.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<UILanguageLayoutGroup> m_layoutGroup;
};
