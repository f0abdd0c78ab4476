/*
 * Builds the templates of three shop windows: the event packages, the package purchase and no-ads.
 * Each builder puts the window component and the back block on the root, places its parts on a
 * Content panel and hands the blocks, the panel and the parts to the window. Two helpers make a
 * row of reward cells and a whole event panel. The event and no-ads goods are fixed here by id,
 * while the purchase window gets its goods when it is initialized.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIEventPackagePanel.h"
#include "game/screens/shop/UIEventPackageWindow.h"
#include "game/screens/shop/UINoAdsWindow.h"
#include "game/screens/shop/UIPackageItemLayoutGroup.h"
#include "game/screens/shop/UIPackagePurchaseWindow.h"

namespace {

using engine::GameObject;

const engine::Color PanelColor{0.93f, 0.9f, 0.82f, 1.0f};
// Partly transparent, so what lies under the "Complete" mark still shows through.
const engine::Color CompleteColor{0.2f, 0.2f, 0.2f, 0.7f};

// The event packages: the starter and the captain packages.
constexpr int EventGoodsIds[] = {13, 15};
// The goods of the no-ads window.
constexpr int NoAdsGoodsId = 12;

// A row of reward cells centred on its place.
UIPackageItemLayoutGroup* rewardList(GameObject& parent, engine::Vector2 size, engine::Vector2 at) {
  GameObject& row = *WindowLayout::rect(parent, "RewardList", size, at)->gameObject();
  auto* layout = row.addComponent<engine::HorizontalLayoutGroup>();
  layout->setSpacing(20.0f);
  auto* list = row.addComponent<UIPackageItemLayoutGroup>();
  // The list works with the layout component of its own row, so that component is added first.
  list->setLayoutGroup(layout);
  list->setPackageItemPrefabs();
  return list;
}

void eventPanel(GameObject& parent, int goodsId, engine::Vector2 at) {
  // The id goes into the panel's and the button's names, such as "EventPackagePanel13" and
  // "EventPackagePurchaseButton15", which keeps the names of the two panels apart.
  const std::string id = std::to_string(goodsId);
  GameObject& box =
      *WindowLayout::panel(parent, "EventPackagePanel" + id, {900.0f, 560.0f}, at, PanelColor)->gameObject();
  auto* panel = box.addComponent<UIEventPackagePanel>();
  panel->setGoodsId(goodsId);
  UIEventPackagePanel::Layout layout;
  layout.icon = WindowLayout::panel(box, "ImgIcon", {120.0f, 120.0f}, {-370.0f, 200.0f});
  layout.icon->setRaycastTarget(false);
  layout.title = WindowLayout::label(box, "TextTitle", {600.0f, 60.0f}, {0.0f, 220.0f}, 40);
  // 860 wide holds four cells of 200 with three gaps of 20; more rewards than that need a wider
  // row or smaller cells.
  layout.layoutGroup = rewardList(box, {860.0f, 240.0f}, {0.0f, 20.0f});
  layout.purchase = WindowLayout::button(box, "EventPackagePurchaseButton" + id, {320.0f, 110.0f}, {0.0f, -200.0f},
                                         {panel, &UIEventPackagePanel::onPurchase});
  layout.price = WindowLayout::buttonLabel(*layout.purchase);
  engine::Image* complete = WindowLayout::panel(box, "Complete", {400.0f, 160.0f}, {250.0f, -180.0f}, CompleteColor);
  // The mark overlaps the purchase button: it covers x from 50 to 450 and the button reaches to
  // 160. Without touches of its own it does not block that part of the button.
  complete->setRaycastTarget(false);
  layout.complete = complete->gameObject();
  panel->setEventLayout(layout);
}

}  // namespace

// The packages stacked in a tall panel, the button to the shop under them and the close
// button in the corner.
void UIEventPackageWindow::buildTemplate(engine::GameObject& root) {
  // A named object, so it lives until the builder returns; a temporary would end on this line.
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UIEventPackageWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  GameObject& box = *WindowLayout::panel(root, "Content", {960.0f, 1500.0f}, {0.0f, 0.0f})->gameObject();
  WindowLayout::button(box, "EventPackageCloseButton", {120.0f, 120.0f}, {410.0f, 680.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  // The panels are 560 high and 600 apart, which leaves gaps of 40. The first is centred at 330
  // (50 to 610), the second at -270 (-550 to 10), and the shop button starts below them at -605. A
  // third id would be centred at -870, outside the 1500 high box, so adding one means new sizes
  // here.
  float y = 330.0f;
  for (int goodsId : EventGoodsIds) {
    eventPanel(box, goodsId, {0.0f, y});
    y -= 600.0f;
  }
  WindowLayout::button(box, "EventPackageShopButton", {360.0f, 110.0f}, {0.0f, -660.0f},
                       {window, &UIEventPackageWindow::onOpenShopWindow});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
}

// The title at the top, the allowed count under it, the rewards in the middle, the purchase
// button (or, once bought, the confirm button) at the bottom.
void UIPackagePurchaseWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UIPackagePurchaseWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  GameObject& box = *WindowLayout::panel(root, "Content", {900.0f, 900.0f}, {0.0f, 0.0f})->gameObject();
  // Touches the top edge of the box: 390 plus half of 120 is 450, half the box's height.
  WindowLayout::button(box, "PackagePurchaseCloseButton", {120.0f, 120.0f}, {380.0f, 390.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  Layout layout;
  layout.title = WindowLayout::label(box, "TextTitle", {700.0f, 70.0f}, {0.0f, 330.0f}, 44);
  layout.desc = WindowLayout::label(box, "TextDesc", {700.0f, 50.0f}, {0.0f, 240.0f}, 34);
  // Covers y from -100 to 140, clear of the count above (from 215) and of the buttons below (up to
  // -235).
  layout.layoutGroup = rewardList(box, {860.0f, 240.0f}, {0.0f, 20.0f});
  engine::Button* purchase = WindowLayout::button(box, "PackagePurchasePurchaseButton", {360.0f, 130.0f},
                                                  {0.0f, -300.0f}, {window, &UIPackagePurchaseWindow::onPurchase});
  layout.purchaseButton = purchase->gameObject();
  layout.price = WindowLayout::buttonLabel(*purchase);
  // Has the size and place of the purchase button, so the window must show just one of them at a
  // time.
  layout.confirmButton = WindowLayout::button(box, "PackagePurchaseConfirmButton", {360.0f, 130.0f}, {0.0f, -300.0f},
                                              {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose})
                             ->gameObject();
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  // The window copies each pointer into its own references, so the local Layout may end with this
  // method.
  window->setPurchaseLayout(layout);
}

// A small panel: the purchase button (or, once owned, the confirm button) and the close
// button in the corner.
void UINoAdsWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UINoAdsWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  GameObject& box = *WindowLayout::panel(root, "Content", {880.0f, 700.0f}, {0.0f, 0.0f})->gameObject();
  // onClose is named through UINoAdsWindow here, so the window pointer fits without a cast.
  WindowLayout::button(box, "NoAdsCloseButton", {120.0f, 120.0f}, {380.0f, 290.0f}, {window, &UINoAdsWindow::onClose});
  engine::Button* purchase =
      WindowLayout::button(box, "NoAdsPurchaseButton", {360.0f, 130.0f}, {0.0f, -200.0f}, {window, &UINoAdsWindow::onPurchase});
  engine::Button* confirm =
      WindowLayout::button(box, "NoAdsConfirmButton", {360.0f, 130.0f}, {0.0f, -200.0f}, {window, &UINoAdsWindow::onConfirm});
  // The goods id is set while the template is built, so it is part of the template.
  window->setGoodsId(NoAdsGoodsId);
  // The last argument is the label inside the purchase button, so the price goes wherever that
  // button goes.
  window->setNoAdsLayout(purchase, confirm, WindowLayout::buttonLabel(*purchase));
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
}
