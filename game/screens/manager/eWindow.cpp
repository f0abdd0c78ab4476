/*
 * Maps each window name to its resource path through a table that is built on the first path()
 * call and only read afterwards. makePaths() fills it in two passes, since the settings variants
 * share a folder while the other windows have one each.
 */
#include "game/screens/manager/eWindow.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/base/Format.h"

namespace {

using PathMap = std::map<std::string, std::string, std::less<>>;

PathMap makePaths() {
  // A new eWindow constant must be listed here too, or path() throws for it.
  constexpr std::string_view names[] = {
      eWindow::MainWindow,
      eWindow::ShopWindow,
      eWindow::DockWindow,
      eWindow::StallWindow,
      eWindow::DeliveryWindow,
      eWindow::FishingSpotWindow,
      eWindow::ManagerCatalogWindow,
      eWindow::ManagerSelectWindow,
      eWindow::ManagerInfoWindow,
      eWindow::DecoWindow,
      eWindow::DecoTotalAbilityWindow,
      eWindow::PrestigeWindow,
      eWindow::PrestigeResultWindow,
      eWindow::ProfitBoostWindow,
      eWindow::ManagerGachaWindow,
      eWindow::ManagerBoxWindow,
      eWindow::MsgWindow,
      eWindow::ToastWindow,
      eWindow::LanguageWindow,
      eWindow::BoxConfirmWindow,
      eWindow::AttendanceWindow,
      eWindow::NewManagerWindow,
      eWindow::OfflineRewardWindow,
      eWindow::BuildSkipWindow,
      eWindow::NoAdsWindow,
      eWindow::AdRewardWindow,
      eWindow::LookAroundWindow,
      eWindow::ReviewWindow,
      eWindow::EventPackageWindow,
      eWindow::PackagePurchaseWindow,
  };
  PathMap paths;
  // The name goes in twice: UIDockWindow gives UI/Window/UIDockWindow/UIDockWindow.
  for (std::string_view name : names) paths.emplace(std::string(name), engine::format(eWindow::PathFormat, name, name));
  for (std::string_view name : {eWindow::SettingWindow_AOS, eWindow::SettingWindow_iOS}) {
    paths.emplace(std::string(name), engine::format(eWindow::PathFormat, eWindow::SettingWindowDirectory, name));
  }
  return paths;
}

}  // namespace

const std::string& eWindow::path(std::string_view key) {
  // Filled on first use.
  static const PathMap paths = makePaths();
  // The map's std::less<> lets find() compare the string_view directly, without building a
  // std::string.
  auto found = paths.find(key);
  if (found == paths.end()) throw std::out_of_range("eWindow: no window named " + std::string(key));
  // The reference stays valid for the caller, as the static table is not changed again.
  return found->second;
}
