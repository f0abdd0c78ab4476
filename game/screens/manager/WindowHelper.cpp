#include "game/screens/manager/WindowHelper.h"

#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/content/UIBuildSkipWindowCreateData.h"
#include "game/screens/content/UIDockWindow.h"
#include "game/screens/content/UIDockWindowCreateData.h"
#include "game/screens/main/UILookAroundWindow.h"
#include "game/screens/main/UIMainWindow.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/managers/UIManagerCatalogWindow.h"
#include "game/screens/managers/UIManagerInfoWindow.h"
#include "game/screens/managers/UIManagerSelectWindow.h"
#include "game/screens/managers/UIManagerSelectWindowCreateData.h"
#include "game/screens/messages/UIMsgWindow.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/messages/UIToastWindow.h"
#include "game/screens/messages/UIToastWindowCreateData.h"

void WindowHelper::openMainWindow(UIGameWindowCreateData& createData) {
  createData.activeBackBlock = false;
  createData.navigationName = "Main";
  GameUIManager::instance()->openWindow<UIMainWindow>(eWindow::path(eWindow::MainWindow), createData);
}

void WindowHelper::openLookAroundWindow(UIGameWindowCreateData& createData) {
  createData.activeBackBlock = false;
  GameUIManager::instance()->openWindow<UILookAroundWindow>(eWindow::path(eWindow::LookAroundWindow), createData);
}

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

void WindowHelper::openDockWindow(UIDockWindowCreateData& createData) {
  createData.activeBackBlock = true;
  createData.usePrevWindowEvent = true;
  GameUIManager::instance()->openWindow<UIDockWindow>(eWindow::path(eWindow::DockWindow), createData);
}

void WindowHelper::openManagerInfoWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerInfoWindow>(eWindow::path(eWindow::ManagerInfoWindow), createData);
}

void WindowHelper::openManagerCatalogWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerCatalogWindow>(eWindow::path(eWindow::ManagerCatalogWindow),
                                                                createData);
}

void WindowHelper::openManagerSelectWindow(UIManagerSelectWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerSelectWindow>(eWindow::path(eWindow::ManagerSelectWindow),
                                                               createData);
}
