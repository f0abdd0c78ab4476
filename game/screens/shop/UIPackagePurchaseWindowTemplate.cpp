/*
 * Builds the object tree of the package purchase window: a 900 x 900 panel with labels, a reward
 * row and buttons. The parts are made on the panel, gathered in a Layout and handed to the window
 * at the end, so the window reaches them by reference and not by name.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIPackageItemLayoutGroup.h"
#include "game/screens/shop/UIPackagePurchaseWindow.h"

using engine::GameObject;

// The title at the top, the allowed count under it, the rewards in the middle, the purchase
// button (or, once bought, the confirm button) at the bottom.
void UIPackagePurchaseWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UIPackagePurchaseWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  GameObject& box = *WindowLayout::panel(root, "Content", {900.0f, 900.0f}, {0.0f, 0.0f})->gameObject();
  // The cast makes the object's type match the class that onClose is taken from.
  WindowLayout::button(box, "PackagePurchaseCloseButton", {120.0f, 120.0f}, {380.0f, 390.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  Layout layout;
  layout.title = WindowLayout::label(box, "TextTitle", {700.0f, 70.0f}, {0.0f, 330.0f}, 44);
  layout.desc = WindowLayout::label(box, "TextDesc", {700.0f, 50.0f}, {0.0f, 240.0f}, 34);
  // The width fits four cells: 4 x 200 plus 3 gaps of 20 is 860. The cell templates have to be
  // registered by now, as build looks them up.
  layout.layoutGroup = UIPackageItemLayoutGroup::build(box, {860.0f, 240.0f}, {0.0f, 20.0f});
  engine::Button* purchase = WindowLayout::button(box, "PackagePurchasePurchaseButton", {360.0f, 130.0f},
                                                  {0.0f, -300.0f}, {window, &UIPackagePurchaseWindow::onPurchase});
  layout.purchaseButton = purchase->gameObject();
  // The price is the purchase button's own label, so it disappears with the button.
  layout.price = WindowLayout::buttonLabel(*purchase);
  // Lies exactly on the purchase button; the window's initialize hides this one and a grant swaps
  // the two.
  layout.confirmButton = WindowLayout::button(box, "PackagePurchaseConfirmButton", {360.0f, 130.0f}, {0.0f, -300.0f},
                                              {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose})
                             ->gameObject();
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setPurchaseLayout(layout);
}

