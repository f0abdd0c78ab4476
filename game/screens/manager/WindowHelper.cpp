#include "game/screens/manager/WindowHelper.h"

#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/messages/UIMsgWindow.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/messages/UIToastWindow.h"
#include "game/screens/messages/UIToastWindowCreateData.h"

void WindowHelper::openMsgWindow(UIMsgWindowCreateData& createData) {
  createData.isMessageBox = true;
  GameUIManager::instance()->openWindow<UIMsgWindow>(eWindow::path(eWindow::MsgWindow), createData);
}

void WindowHelper::openToastWindow(UIToastWindowCreateData& createData) {
  createData.isMessageBox = true;
  GameUIManager::instance()->openWindow<UIToastWindow>(eWindow::path(eWindow::ToastWindow), createData);
}
