#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

// A modal message on the message-box canvas, with one confirm button (Confirm) or a confirm
// and a cancel button (ConfirmAndCancle). A button plays its sound, runs its callback and
// only then starts the closing, so a callback that ends the app runs with the message still
// shown. The back key closes it without running either callback.
//
// Buttons of its template: "MsgConfirmButton" (the one-button panel), "MsgPairConfirmButton"
// and "MsgCancelButton" (the two-button panel).
class UIMsgWindow : public UIGameWindow {
 public:
  enum class eMode { Confirm = 0, ConfirmAndCancle = 1 };

  // The template at eWindow::path(eWindow::MsgWindow).
  static void buildTemplate(engine::GameObject& root);

  // The window set-up, then the mode, text and callbacks of a UIMsgWindowCreateData; every
  // confirm label shows confirmText (string 10013 when empty), the cancel label cancleText
  // (string 10012 when empty); only the panel of the mode is shown.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  // Confirm buttons: the main button sound, the confirm callback, the closing.
  virtual void onConfirm();
  // Cancel button: the close sound, the cancel callback, the closing.
  virtual void onCancel();

  eMode mode() const { return m_mode; }

  // Set by the template: the message label, the two panels, the confirm labels of both
  // panels and the cancel label.
  void setMsgLayout(engine::Text* textDesc, engine::GameObject* confirmPanel, engine::GameObject* confirmAndCanclePanel,
                    std::vector<engine::Text*> textConfirms, engine::Text* textCancle);

 private:
  engine::Ref<engine::Text> m_textDesc;
  engine::Ref<engine::GameObject> m_objConfirmPanel;
  engine::Ref<engine::GameObject> m_objConfirmAndCanclePanel;
  std::vector<engine::Ref<engine::Text>> m_textConfirms;
  engine::Ref<engine::Text> m_textCancle;
  std::function<void()> m_confirmCallback;
  std::function<void()> m_cancelCallback;
  eMode m_mode = eMode::Confirm;
};
