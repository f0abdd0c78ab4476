#include "game/screens/manager/WindowHelper.h"

#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/content/UIBuildSkipWindowCreateData.h"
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

void WindowHelper::openBuildSkipWindow(UIBuildSkipWindowCreateData& createData) {
  createData.activeBackBlock = true;
  createData.usePrevWindowEvent = true;
  GameUIManager::instance()->openWindow<UIBuildSkipWindow>(eWindow::path(eWindow::BuildSkipWindow), createData);
}
