/*
 * Opens each game window by one static call. An opener writes its window's fixed settings, if it
 * has some, into the caller's create data, looks up the resource path by the eWindow name and
 * hands both to GameUIManager::openWindow() with the window's class. The settings overwrite what
 * the caller put there; fields an opener does not set go through as the caller left them. The last
 * openers share the template openOnRoot(), which sets the same two flags that the build-skip, dock
 * and fishing-spot openers write out.
 */
#include "game/screens/manager/WindowHelper.h"

#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/content/UIBuildSkipWindowCreateData.h"
#include "game/screens/content/UIDockWindow.h"
#include "game/screens/content/UIDockWindowCreateData.h"
#include "game/screens/content/UIFishingSpotWindow.h"
#include "game/screens/content/UIFishingSpotWindowCreateData.h"
#include "game/screens/content/UIStallWindow.h"
#include "game/screens/decorations/UIDecoTotalAbilityWindow.h"
#include "game/screens/decorations/UIDecoWindow.h"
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

// The class given to openWindow() and the eWindow name go together: WindowTemplates registers
// UIMainWindow::buildTemplate at the path of eWindow::MainWindow, so changing one here means
// changing the other. The same pairing holds for the openers below.
void WindowHelper::openMainWindow(UIGameWindowCreateData& createData) {
  createData.activeBackBlock = false;
  // Overwrites a navigation name the caller may have set; openLookAroundWindow() leaves that field
  // alone.
  createData.navigationName = "Main";
  GameUIManager::instance()->openWindow<UIMainWindow>(eWindow::path(eWindow::MainWindow), createData);
}

void WindowHelper::openLookAroundWindow(UIGameWindowCreateData& createData) {
  createData.activeBackBlock = false;
  GameUIManager::instance()->openWindow<UILookAroundWindow>(eWindow::path(eWindow::LookAroundWindow), createData);
}

// isMessageBox is the one field written; the back block and the previous window's fade stay as the
// create data has them.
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

// isMessageBox is not written here, so the window goes to the root canvas only as long as the
// caller leaves that field false.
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

// The parameter is the base type and the object goes on by reference, so the
// UIStallWindowCreateData behind it arrives whole. Taking it by value would cut it down to the
// base, and the window would read it as stall 0.
void WindowHelper::openStallWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIStallWindow>(eWindow::path(eWindow::StallWindow), createData);
}

// By reference for the same reason as in openStallWindow(): managerId and hideUpgradeButton live
// in the derived create data.
void WindowHelper::openManagerInfoWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerInfoWindow>(eWindow::path(eWindow::ManagerInfoWindow), createData);
}

void WindowHelper::openManagerCatalogWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerCatalogWindow>(eWindow::path(eWindow::ManagerCatalogWindow),
                                                                createData);
}

// The parameter has the window's own create data type, so unlike in openManagerInfoWindow() the
// compiler turns away a caller with plain create data.
void WindowHelper::openManagerSelectWindow(UIManagerSelectWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIManagerSelectWindow>(eWindow::path(eWindow::ManagerSelectWindow),
                                                               createData);
}

// Sets nothing: back block, fade and canvas come wholly from the create data, so two callers can
// open the shop with different settings.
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

// Writes no field, so a create data object reused from an earlier opener brings along what that
// one set, such as activeBackBlock false and the navigation name "Main" after openMainWindow().
void WindowHelper::openDecoWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIDecoWindow>(eWindow::path(eWindow::DecoWindow), createData);
}

void WindowHelper::openDecoTotalAbilityWindow(UIGameWindowCreateData& createData) {
  GameUIManager::instance()->openWindow<UIDecoTotalAbilityWindow>(eWindow::path(eWindow::DecoTotalAbilityWindow),
                                                                  createData);
}

namespace {

// A window of the root canvas with the back block and the previous window's fade.
template <class W, class D>
void openOnRoot(std::string_view window, D& createData) {
  // D is deduced from the argument, so openWindow() gets the create data under its own type, such
  // as UIAdRewardWindowCreateData; W appears in no parameter and has to be named by the caller.
  // Both flags become true whatever the caller chose.
  createData.activeBackBlock = true;
  createData.usePrevWindowEvent = true;
  // Takes the eWindow name, not a path: path() turns UILanguageWindow into
  // UI/Window/UILanguageWindow/UILanguageWindow and would throw std::out_of_range if handed a
  // finished path.
  GameUIManager::instance()->openWindow<W>(eWindow::path(window), createData);
}

}  // namespace

// Name and class differ here: UISettingWindow_AOS lies in the shared settings folder, giving
// UI/Window/UISettingWindow/UISettingWindow_AOS, where WindowTemplates registers
// UISettingWindow::buildTemplate. SettingWindow_iOS has a path too, but WindowTemplates gives it
// no template, so swapping the name here is not enough to switch variants.
void WindowHelper::openSettingWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UISettingWindow>(eWindow::SettingWindow_AOS, createData);
}

void WindowHelper::openLanguageWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UILanguageWindow>(eWindow::LanguageWindow, createData);
}

void WindowHelper::openPrestigeWindow(UIGameWindowCreateData& createData) {
  openOnRoot<UIPrestigeWindow>(eWindow::PrestigeWindow, createData);
}

// Asks for the result window only; the prestige window is neither closed nor checked here, so the
// order of the two lies with the caller.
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
