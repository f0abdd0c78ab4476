/*
 * Fills engine::Templates with the builders of the windows and of the smaller parts they use.
 * registerAll() sends windows through add(), which turns an eWindow name into its path, and list
 * items, effects and the focus panel through addAt() with a ready path; three shop classes
 * register their own templates. The path is the link between a builder and the code that loads the
 * resource, so both sides have to form the same string.
 */
#include "game/screens/manager/WindowTemplates.h"

#include <string>

#include "engine/assets/Template.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/content/UIDockWindow.h"
#include "game/screens/content/UIFishStorageLayoutGroup.h"
#include "game/screens/content/UIFishStorageLayoutGroupItem.h"
#include "game/screens/content/UIFishingSpotWindow.h"
#include "game/screens/content/UIStallWindow.h"
#include "game/screens/decorations/UIDecoLayoutGroupItem.h"
#include "game/screens/decorations/UIDecoTotalAbilityLayoutGroup.h"
#include "game/screens/decorations/UIDecoTotalAbilityWindow.h"
#include "game/screens/decorations/UIDecoWindow.h"
#include "game/screens/main/UILookAroundWindow.h"
#include "game/screens/main/UIMainWindow.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/managers/UIAbilityLayoutGroupItem.h"
#include "game/screens/managers/UIManagerCatalogWindow.h"
#include "game/screens/managers/UIManagerInfoWindow.h"
#include "game/screens/managers/UIManagerSelectWindow.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/messages/UIMsgWindow.h"
#include "game/screens/messages/UIToastWindow.h"
#include "game/screens/shop/ManagerBox.h"
#include "game/screens/shop/UIBoxConfirmWindow.h"
#include "game/screens/shop/UIEventPackageWindow.h"
#include "game/screens/shop/UIManagerBoxWindow.h"
#include "game/screens/shop/UIManagerGachaLayoutGroup.h"
#include "game/screens/shop/UIManagerGachaLayoutGroupItem.h"
#include "game/screens/shop/UIManagerGachaWindow.h"
#include "game/screens/shop/UINewManagerWindow.h"
#include "game/screens/shop/UINoAdsWindow.h"
#include "game/screens/shop/UIPackageItemLayoutGroup.h"
#include "game/screens/shop/UIPackagePurchaseWindow.h"
#include "game/screens/shop/UIProbabilityLayoutGroup.h"
#include "game/screens/shop/UIShopWindow.h"
#include "game/screens/rewards/UIAdRewardWindow.h"
#include "game/screens/rewards/UIAttendanceItem.h"
#include "game/screens/rewards/UIAttendanceWindow.h"
#include "game/screens/rewards/UIBoosterLayoutGroupItem.h"
#include "game/screens/rewards/UIOfflineRewardWindow.h"
#include "game/screens/rewards/UIProfitBoostWindow.h"
#include "game/screens/rewards/UIReviewWindow.h"
#include "game/screens/settings/UILanguageLayoutGroupItem.h"
#include "game/screens/settings/UILanguageWindow.h"
#include "game/screens/settings/UIPrestigeResultWindow.h"
#include "game/screens/settings/UIPrestigeWindow.h"
#include "game/screens/settings/UISettingWindow.h"
#include "game/screens/widgets/UIFocusPanel.h"
#include "game/screens/widgets/UITouchEffect.h"

void WindowTemplates::registerAll() {
  // A test or an earlier start may have registered one already: that one stays.
  auto addAt = [](const std::string& path, engine::Template::Builder builder) {
    // The builder is moved in only when the path is free and is dropped otherwise. A second
    // registerAll() therefore changes nothing for these paths, and a test can put its own builder
    // at, say, UI/Window/UIShopWindow/UIShopWindow beforehand.
    if (!engine::Templates::find(path)) engine::Templates::add(path, std::move(builder));
  };
  auto add = [&addAt](std::string_view window, engine::Template::Builder builder) {
    // path() throws std::out_of_range for a name missing from eWindow's table, which would leave
    // registerAll() with the later templates unregistered; a new window goes into that table
    // first.
    addAt(eWindow::path(window), std::move(builder));
  };
  // Lands at UI/Window/UIMainWindow/UIMainWindow, the path WindowHelper::openMainWindow() asks
  // for. No two window names share a path, so the order among the window lines does not matter.
  add(eWindow::MainWindow, &UIMainWindow::buildTemplate);
  add(eWindow::MsgWindow, &UIMsgWindow::buildTemplate);
  add(eWindow::ToastWindow, &UIToastWindow::buildTemplate);
  add(eWindow::BuildSkipWindow, &UIBuildSkipWindow::buildTemplate);
  add(eWindow::LookAroundWindow, &UILookAroundWindow::buildTemplate);
  add(eWindow::DockWindow, &UIDockWindow::buildTemplate);
  add(eWindow::FishingSpotWindow, &UIFishingSpotWindow::buildTemplate);
  add(eWindow::StallWindow, &UIStallWindow::buildTemplate);
  // The path is a constant of the list, UIFishStorageLayoutGroup, while the builder belongs to the
  // item class; a change of the list's constant reaches this line by itself.
  addAt(std::string(UIFishStorageLayoutGroup::ItemPath), &UIFishStorageLayoutGroupItem::buildTemplate);
  add(eWindow::ShopWindow, &UIShopWindow::buildTemplate);
  add(eWindow::EventPackageWindow, &UIEventPackageWindow::buildTemplate);
  add(eWindow::PackagePurchaseWindow, &UIPackagePurchaseWindow::buildTemplate);
  add(eWindow::NoAdsWindow, &UINoAdsWindow::buildTemplate);
  // Does not go through addAt(), so the check for a taken path above does not cover it; the same
  // holds for UIProbabilityLayoutGroup and ManagerBox below.
  UIPackageItemLayoutGroup::registerItemTemplates();
  add(eWindow::BoxConfirmWindow, &UIBoxConfirmWindow::buildTemplate);
  add(eWindow::ManagerBoxWindow, &UIManagerBoxWindow::buildTemplate);
  UIProbabilityLayoutGroup::registerItemTemplate();
  ManagerBox::registerTemplates();
  addAt(std::string(UIManagerGachaLayoutGroup::ItemPath), &UIManagerGachaLayoutGroupItem::buildTemplate);
  add(eWindow::ManagerGachaWindow, &UIManagerGachaWindow::buildTemplate);
  add(eWindow::NewManagerWindow, &UINewManagerWindow::buildTemplate);
  // The one settings variant that gets a template here, under the same name that
  // WindowHelper::openSettingWindow() uses.
  add(eWindow::SettingWindow_AOS, &UISettingWindow::buildTemplate);
  addAt(std::string(UILanguageLayoutGroupItem::ItemPath), &UILanguageLayoutGroupItem::buildTemplate);
  add(eWindow::LanguageWindow, &UILanguageWindow::buildTemplate);
  add(eWindow::PrestigeWindow, &UIPrestigeWindow::buildTemplate);
  add(eWindow::PrestigeResultWindow, &UIPrestigeResultWindow::buildTemplate);
  add(eWindow::OfflineRewardWindow, &UIOfflineRewardWindow::buildTemplate);
  add(eWindow::AdRewardWindow, &UIAdRewardWindow::buildTemplate);
  add(eWindow::ReviewWindow, &UIReviewWindow::buildTemplate);
  addAt(std::string(UIBoosterLayoutGroupItem::ItemPath), &UIBoosterLayoutGroupItem::buildTemplate);
  add(eWindow::ProfitBoostWindow, &UIProfitBoostWindow::buildTemplate);
  add(eWindow::AttendanceWindow, &UIAttendanceWindow::buildTemplate);
  // The four attendance items share this folder, with an ePool name as the last part of each path.
  // UIAttendanceItem and UIAttendanceCardItem each supply a normal and a big builder; a mixed-up
  // pair would still compile and only show as the wrong item on screen.
  const std::string items = std::string(UIAttendanceItem::ItemFolder) + "/";
  addAt(items + std::string(ePool::UIAttendanceItem), &UIAttendanceItem::buildTemplate);
  addAt(items + std::string(ePool::UIAttendanceBigItem), &UIAttendanceItem::buildBigTemplate);
  addAt(items + std::string(ePool::UIAttendanceCardItem), &UIAttendanceCardItem::buildTemplate);
  addAt(items + std::string(ePool::UIAttendanceBigCardItem), &UIAttendanceCardItem::buildBigTemplate);
  addAt(std::string(UIFocusPanel::FocusPanelPath), &UIFocusPanel::buildTemplate);
  add(eWindow::ManagerInfoWindow, &UIManagerInfoWindow::buildTemplate);
  add(eWindow::ManagerCatalogWindow, &UIManagerCatalogWindow::buildTemplate);
  add(eWindow::ManagerSelectWindow, &UIManagerSelectWindow::buildTemplate);
  // The last part of the path is an ePool constant, so changing the constant moves this template
  // as well. The ability and deco items below have their whole path as a literal, to be changed
  // together with the code that loads them.
  addAt("UI/Item/" + std::string(ePool::UIManagerLayoutGroupItem), &UIManagerLayoutGroupItem::buildTemplate);
  addAt("UI/Item/UIAbilityLayoutGroupItem", &UIAbilityLayoutGroupItem::buildTemplate);
  add(eWindow::DecoWindow, &UIDecoWindow::buildTemplate);
  add(eWindow::DecoTotalAbilityWindow, &UIDecoTotalAbilityWindow::buildTemplate);
  addAt("UI/Item/UIDecoLayoutGroupItem", &UIDecoLayoutGroupItem::buildTemplate);
  addAt("UI/Item/UIDecoTotalAbilityLayoutGroupItem", &UIDecoTotalAbilityLayoutGroupItem::buildTemplate);
  // Both pointer effects are built by UITouchEffect and differ in the last part of the path and in
  // the builder.
  const std::string effects = std::string(UITouchEffect::EffectFolder) + "/";
  addAt(effects + std::string(ePool::UIPointerEffect), &UITouchEffect::buildTemplate);
  addAt(effects + std::string(ePool::UIPointerEffectLoop), &UITouchEffect::buildLoopTemplate);
}
