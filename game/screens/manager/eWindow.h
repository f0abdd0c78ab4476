#pragma once

#include <string>
#include <string_view>

// The game's windows. Each constant is a window's name: the name of its class (both settings
// variants are of class UISettingWindow), the file name of its resource and the key under
// which the window manager keeps the open window.
class eWindow {
 public:
  static constexpr std::string_view MainWindow = "UIMainWindow";
  static constexpr std::string_view ShopWindow = "UIShopWindow";
  static constexpr std::string_view DockWindow = "UIDockWindow";
  static constexpr std::string_view StallWindow = "UIStallWindow";
  static constexpr std::string_view DeliveryWindow = "UIDeliveryWindow";  // named, never opened
  static constexpr std::string_view FishingSpotWindow = "UIFishingSpotWindow";
  static constexpr std::string_view SettingWindow_AOS = "UISettingWindow_AOS";
  static constexpr std::string_view SettingWindow_iOS = "UISettingWindow_iOS";  // named, never opened
  static constexpr std::string_view ManagerCatalogWindow = "UIManagerCatalogWindow";
  static constexpr std::string_view ManagerSelectWindow = "UIManagerSelectWindow";
  static constexpr std::string_view ManagerInfoWindow = "UIManagerInfoWindow";
  static constexpr std::string_view DecoWindow = "UIDecoWindow";
  static constexpr std::string_view DecoTotalAbilityWindow = "UIDecoTotalAbilityWindow";
  static constexpr std::string_view PrestigeWindow = "UIPrestigeWindow";
  static constexpr std::string_view PrestigeResultWindow = "UIPrestigeResultWindow";
  static constexpr std::string_view ProfitBoostWindow = "UIProfitBoostWindow";
  static constexpr std::string_view ManagerGachaWindow = "UIManagerGachaWindow";
  static constexpr std::string_view ManagerBoxWindow = "UIManagerBoxWindow";
  static constexpr std::string_view MsgWindow = "UIMsgWindow";
  static constexpr std::string_view ToastWindow = "UIToastWindow";
  static constexpr std::string_view LanguageWindow = "UILanguageWindow";
  static constexpr std::string_view BoxConfirmWindow = "UIBoxConfirmWindow";
  static constexpr std::string_view AttendanceWindow = "UIAttendanceWindow";
  static constexpr std::string_view NewManagerWindow = "UINewManagerWindow";
  static constexpr std::string_view OfflineRewardWindow = "UIOfflineRewardWindow";
  static constexpr std::string_view BuildSkipWindow = "UIBuildSkipWindow";
  static constexpr std::string_view NoAdsWindow = "UINoAdsWindow";
  static constexpr std::string_view AdRewardWindow = "UIAdRewardWindow";
  static constexpr std::string_view LookAroundWindow = "UILookAroundWindow";
  static constexpr std::string_view ReviewWindow = "UIReviewWindow";
  static constexpr std::string_view EventPackageWindow = "UIEventPackageWindow";
  static constexpr std::string_view PackagePurchaseWindow = "UIPackagePurchaseWindow";

  // A window's resource path: "UI/Window/{name}/{name}", except the settings variants, which
  // share the folder "UISettingWindow".
  static constexpr std::string_view PathFormat = "UI/Window/{0}/{1}";
  static constexpr std::string_view SettingWindowDirectory = "UISettingWindow";

  // The resource path of the window of that name; a name that is not one of the constants
  // throws std::out_of_range.
  static const std::string& path(std::string_view key);
};
