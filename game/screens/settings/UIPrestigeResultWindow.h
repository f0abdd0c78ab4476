#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

// After a prestige: the current tier's icon, its name as the title and its gold-rate bonus.
//
// Buttons of its template: "PrestigeResultCloseButton".
class UIPrestigeResultWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::PrestigeResultWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template.
  void setResultLayout(engine::Image* icon, engine::Text* title, engine::Text* ability);

  void initialize(Tamlib::UIWindowCreateData& createData) override;

 private:
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textAbility;
};
