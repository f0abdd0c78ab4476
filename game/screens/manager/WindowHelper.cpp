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
#include "game/screens/rewards/UIAdRewardWindow.h"
#include "game/screens/rewards/UIAdRewardWindowCreateData.h"
#include "game/screens/rewards/UIAttendanceWindow.h"
#include "game/screens/rewards/UIOfflineRewardWindow.h"
#include "game/screens/rewards/UIProfitBoostWindow.h"
#include "game/screens/rewards/UIReviewWindow.h"
#include "game/screens/settings/UILanguageWindow.h"
#include "game/screens/settings/UIPrestigeResultWindow.h"
#include "game/screens/settings/UIPrestigeWindow.h"
#include "game/screens/settings/UISettingWindow.h"
#include "game/screens/shop/UIManagerGachaWindowCreateData.h"
#include "game/screens/shop/UINewManagerWindowCreateData.h"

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

namespace {

// A window of the root canvas with the back block and the previous window's fade.
template <class W, class D>
void openOnRoot(std::string_view window, D& createData) {
  createData.activeBackBlock = true;
  createData.usePrevWindowEvent = true;
  GameUIManager::instance()->openWindow<W>(eWindow::path(window), createData);
}

}  // namespace

void WindowHelper::openSettingWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UISettingWindow>(eWindow::SettingWindow_AOS, createData);
}

void WindowHelper::openLanguageWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UILanguageWindow>(eWindow::LanguageWindow, createData);
}

void WindowHelper::openPrestigeWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UIPrestigeWindow>(eWindow::PrestigeWindow, createData);
}

void WindowHelper::openPrestigeResultWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UIPrestigeResultWindow>(eWindow::PrestigeResultWindow, createData);
}

void WindowHelper::openOfflineRewardWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UIOfflineRewardWindow>(eWindow::OfflineRewardWindow, createData);
}

void WindowHelper::openAdRewardWindow(UIAdRewardWindowCreateData& createData) {
  openOnRoot<UIAdRewardWindow>(eWindow::AdRewardWindow, createData);
}

void WindowHelper::opneProfitBoostWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UIProfitBoostWindow>(eWindow::ProfitBoostWindow, createData);
}

void WindowHelper::openReviewWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UIReviewWindow>(eWindow::ReviewWindow, createData);
}

void WindowHelper::openAttendanceWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UIAttendanceWindow>(eWindow::AttendanceWindow, createData);
}

void WindowHelper::openManagerGachaWindow(UIManagerGachaWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIGameWindow>(eWindow::path(eWindow::ManagerGachaWindow), createData);
}

void WindowHelper::openNewManagerWindow(UINewManagerWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIGameWindow>(eWindow::path(eWindow::NewManagerWindow), createData);
}
