#pragma once

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

// A short message on the message-box canvas that closes by itself: after its opening fade
// it stays for closeDelay seconds of game time (so it never closes while the time scale is
// 0), then fades out. With useClickToClose, a tap anywhere on it closes it once the opening
// fade is over. While it is shown, a second toast request is dropped (a window name is open
// at most once) and the shown toast keeps its text and its timer.
class UIToastWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::ToastWindow).
  static void buildTemplate(engine::GameObject& root);

  // The window set-up, then the text, the delay and the tap of a UIToastWindowCreateData,
  // and the close-delay routine.
  void initialize(Tamlib::UIWindowCreateData& createData) override;

  float closeDelay() const { return m_closeDelay; }

  // Set by the template: the message label.
  void setToastLayout(engine::Text* desc) { m_desc = desc; }

 private:
  engine::Routine coCloseDelay();
  void onClickBackBlock();

  float m_closeDelay = 1.0f;
  engine::Ref<engine::Text> m_desc;
  engine::Coroutine m_coCloseDelay;
};
