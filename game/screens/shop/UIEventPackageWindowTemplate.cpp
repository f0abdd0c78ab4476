/*
 * Builds the event package window in code: one panel per entry of EventGoodsIds, each with its own
 * widgets, goods id and purchase handler. eventPanel passes the widgets to the panel through its
 * Layout, and buildTemplate places the panels, adds the window's own buttons and hands the blocks
 * and content to the window.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIEventPackagePanel.h"
#include "game/screens/shop/UIEventPackageWindow.h"
#include "game/screens/shop/UIPackageItemLayoutGroup.h"

namespace {

using engine::GameObject;

const engine::Color PanelColor{0.93f, 0.9f, 0.82f, 1.0f};
const engine::Color CompleteColor{0.2f, 0.2f, 0.2f, 0.7f};

// The event packages: the starter and the captain packages.
constexpr int EventGoodsIds[] = {13, 15};

// The goods id is appended to the object names to keep the panels apart: goods 13 gives
// "EventPackagePanel13" and "EventPackagePurchaseButton13". The id must be on the panel before its
// initialize runs.
void eventPanel(GameObject& parent, int goodsId, engine::Vector2 at) {
  const std::string id = std::to_string(goodsId);
  GameObject& box =
      *WindowLayout::panel(parent, "EventPackagePanel" + id, {900.0f, 560.0f}, at, PanelColor)->gameObject();
  auto* panel = box.addComponent<UIEventPackagePanel>();
  panel->setGoodsId(goodsId);
  UIEventPackagePanel::Layout layout;
  layout.icon = WindowLayout::panel(box, "ImgIcon", {120.0f, 120.0f}, {-370.0f, 200.0f});
  layout.icon->setRaycastTarget(false);
  layout.title = WindowLayout::label(box, "TextTitle", {600.0f, 60.0f}, {0.0f, 220.0f}, 40);
  layout.layoutGroup = UIPackageItemLayoutGroup::build(box, {860.0f, 240.0f}, {0.0f, 20.0f});
  layout.purchase = WindowLayout::button(box, "EventPackagePurchaseButton" + id, {320.0f, 110.0f}, {0.0f, -200.0f},
                                         {panel, &UIEventPackagePanel::onPurchase});
  // The price has no label of its own; it is the text on the purchase button.
  layout.price = WindowLayout::buttonLabel(*layout.purchase);
  engine::Image* complete = WindowLayout::panel(box, "Complete", {400.0f, 160.0f}, {250.0f, -180.0f}, CompleteColor);
  // The mark overlaps the right part of the purchase button (x from 50 to 160), so it must not
  // catch the pointer itself.
  complete->setRaycastTarget(false);
  layout.complete = complete->gameObject();
  panel->setEventLayout(layout);
}

}  // namespace

// The packages stacked in a tall panel, the button to the shop under them and the close
// button in the corner.
void UIEventPackageWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UIEventPackageWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  GameObject& box = *WindowLayout::panel(root, "Content", {960.0f, 1500.0f}, {0.0f, 0.0f})->gameObject();
  WindowLayout::button(box, "EventPackageCloseButton", {120.0f, 120.0f}, {410.0f, 680.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  // The first panel is centred at 330 and the second at -270. At 560 high, a step of 600 leaves a
  // gap of 40. A third would be centred at -870, below the content's lower edge at -750, so more
  // entries need a new layout.
  float y = 330.0f;
  for (int goodsId : EventGoodsIds) {
    eventPanel(box, goodsId, {0.0f, y});
    y -= 600.0f;
  }
  WindowLayout::button(box, "EventPackageShopButton", {360.0f, 110.0f}, {0.0f, -660.0f},
                       {window, &UIEventPackageWindow::onOpenShopWindow});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
}

