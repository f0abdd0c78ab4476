#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

// Asks whether to buy that many draws of a box: the box's name and icon and "buy N boxes?".
// Its confirm runs the purchase, plays the main button sound and closes; closing otherwise
// (close button, back key) runs nothing. It sits on the message-box canvas.
//
// Buttons of its template: "BoxConfirmConfirmButton", "BoxConfirmCloseButton".
class UIBoxConfirmWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::BoxConfirmWindow).
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setConfirmLayout(engine::Text* title, engine::Image* icon, engine::Text* desc);

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onClick();

 private:
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textDesc;
  std::function<void()> m_confirmCallback;
};
