#include "game/screens/manager/WindowHelper.h"

#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/content/UIBuildSkipWindowCreateData.h"
#include "game/screens/content/UIDockWindow.h"
#include "game/screens/content/UIDockWindowCreateData.h"
#include "game/screens/content/UIFishingSpotWindow.h"
#include "game/screens/content/UIFishingSpotWindowCreateData.h"
#include "game/screens/content/UIStallWindow.h"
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
#include "game/screens/shop/UIBoxConfirmWindow.h"
#include "game/screens/shop/UIBoxConfirmWindowCreateData.h"
#include "game/screens/shop/UIEventPackageWindow.h"
#include "game/screens/shop/UIManagerBoxWindow.h"
#include "game/screens/shop/UIManagerBoxWindowCreateData.h"
#include "game/screens/shop/UIManagerGachaWindow.h"
#include "game/screens/shop/UIManagerGachaWindowCreateData.h"
#include "game/screens/shop/UINewManagerWindow.h"
#include "game/screens/shop/UINewManagerWindowCreateData.h"
#include "game/screens/shop/UINoAdsWindow.h"
#include "game/screens/shop/UIPackagePurchaseWindow.h"
#include "game/screens/shop/UIPackagePurchaseWindowCreateData.h"
#include "game/screens/shop/UIShopWindow.h"
#include "game/screens/shop/UIShopWindowCreateData.h"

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

void WindowHelper::openFishingSpotWindow(UIFishingSpotWindowCreateData& createData) {
  createData.activeBackBlock = true;
  createData.usePrevWindowEvent = true;
  GameUIManager::instance()->openWindow<UIFishingSpotWindow>(eWindow::path(eWindow::FishingSpotWindow), createData);
}

void WindowHelper::openStallWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIStallWindow>(eWindow::path(eWindow::StallWindow), createData);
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

void WindowHelper::openShopWindow(UIShopWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIShopWindow>(eWindow::path(eWindow::ShopWindow), createData);
}

void WindowHelper::openBoxConfirmWindow(UIBoxConfirmWindowCreateData& createData) {
  createData.isMessageBox = true;
  GameUIManager::instance()->openWindow<UIBoxConfirmWindow>(eWindow::path(eWindow::BoxConfirmWindow), createData);
}

void WindowHelper::openManagerBoxWindow(UIManagerBoxWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerBoxWindow>(eWindow::path(eWindow::ManagerBoxWindow), createData);
}

void WindowHelper::openEventPackageWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIEventPackageWindow>(eWindow::path(eWindow::EventPackageWindow), createData);
}

void WindowHelper::openNoAdsWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UINoAdsWindow>(eWindow::path(eWindow::NoAdsWindow), createData);
}

void WindowHelper::openPackagePurchaseWindow(UIPackagePurchaseWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIPackagePurchaseWindow>(eWindow::path(eWindow::PackagePurchaseWindow),
                                                                 createData);
}

void WindowHelper::openManagerGachaWindow(UIManagerGachaWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerGachaWindow>(eWindow::path(eWindow::ManagerGachaWindow), createData);
}

void WindowHelper::openNewManagerWindow(UINewManagerWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UINewManagerWindow>(eWindow::path(eWindow::NewManagerWindow), createData);
}
