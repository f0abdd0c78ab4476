#pragma once

#include <functional>
#include <string>

#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/messages/UIMsgWindow.h"

// The arguments of a message window: its mode, its text, the button labels (empty for the
// string table's "Confirm" and "Cancle") and the callbacks of the buttons (either may be
// null).
class UIMsgWindowCreateData : public UIGameWindowCreateData {
 public:
  UIMsgWindow::eMode mode = UIMsgWindow::eMode::Confirm;
  std::string desc;
  std::string confirmText;
  std::string cancleText;
  std::function<void()> confirmCallback;
  std::function<void()> cancelCallback;
};
