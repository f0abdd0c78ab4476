#pragma once

class UIBoxConfirmWindowCreateData;
class UIAdRewardWindowCreateData;
class UIBuildSkipWindowCreateData;
class UIDockWindowCreateData;
class UIFishingSpotWindowCreateData;
class UIGameWindowCreateData;
class UIManagerSelectWindowCreateData;
class UIManagerBoxWindowCreateData;
class UIManagerGachaWindowCreateData;
class UIMsgWindowCreateData;
class UINewManagerWindowCreateData;
class UIPackagePurchaseWindowCreateData;
class UIShopWindowCreateData;
class UIToastWindowCreateData;

// One opener per window: each applies its window's settings to the create data, then asks
// the window manager to open the window's resource with it. Windows open only through these
// (the start-up update prompt alone asks the manager directly). Opening a window whose name
// is open changes nothing: the open window keeps its state and the create data is ignored.
class WindowHelper {
 public:
  // Alone in the navigation "Main", without a back block.
  static void openMainWindow(UIGameWindowCreateData& createData);
  // Without a back block.
  static void openLookAroundWindow(UIGameWindowCreateData& createData);
  // On the message-box canvas.
  static void openMsgWindow(UIMsgWindowCreateData& createData);
  static void openToastWindow(UIToastWindowCreateData& createData);

  // On the root canvas.
  static void openBuildSkipWindow(UIBuildSkipWindowCreateData& createData);
  static void openDockWindow(UIDockWindowCreateData& createData);
  static void openFishingSpotWindow(UIFishingSpotWindowCreateData& createData);
  // Takes a UIStallWindowCreateData; the window reads any other create data as stall 0.
  static void openStallWindow(UIGameWindowCreateData& createData);
  static void openManagerCatalogWindow(UIGameWindowCreateData& createData);
  // A UIManagerInfoWindowCreateData (managerId, hideUpgradeButton).
  static void openManagerInfoWindow(UIGameWindowCreateData& createData);
  static void openManagerSelectWindow(UIManagerSelectWindowCreateData& createData);
  static void openShopWindow(UIShopWindowCreateData& createData);
  // On the message-box canvas.
  static void openBoxConfirmWindow(UIBoxConfirmWindowCreateData& createData);
  static void openManagerBoxWindow(UIManagerBoxWindowCreateData& createData);
  static void openEventPackageWindow(UIGameWindowCreateData& createData);
  static void openNoAdsWindow(UIGameWindowCreateData& createData);
  static void openPackagePurchaseWindow(UIPackagePurchaseWindowCreateData& createData);
  static void openManagerGachaWindow(UIManagerGachaWindowCreateData& createData);
  static void openNewManagerWindow(UINewManagerWindowCreateData& createData);
  static void openDecoWindow(UIGameWindowCreateData& createData);
  static void openDecoTotalAbilityWindow(UIGameWindowCreateData& createData);
  // Always the window named eWindow::SettingWindow_AOS.
  static void openSettingWindow(UIGameWindowCreateData& createData);
  static void openLanguageWindow(UIGameWindowCreateData& createData);
  static void openPrestigeWindow(UIGameWindowCreateData& createData);
  static void openPrestigeResultWindow(UIGameWindowCreateData& createData);
  static void openOfflineRewardWindow(UIGameWindowCreateData& createData);
  static void openAdRewardWindow(UIAdRewardWindowCreateData& createData);
  static void opneProfitBoostWindow(UIGameWindowCreateData& createData);
  static void openReviewWindow(UIGameWindowCreateData& createData);
  static void openAttendanceWindow(UIGameWindowCreateData& createData);
};
