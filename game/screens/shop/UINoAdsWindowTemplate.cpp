#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UINoAdsWindow.h"

namespace {

// The goods of the no-ads window.
constexpr int NoAdsGoodsId = 12;

}  // namespace

using engine::GameObject;

// A small panel: the purchase button (or, once owned, the confirm button) and the close
// button in the corner.
void UINoAdsWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UINoAdsWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  GameObject& box = *WindowLayout::panel(root, "Content", {880.0f, 700.0f}, {0.0f, 0.0f})->gameObject();
  WindowLayout::button(box, "NoAdsCloseButton", {120.0f, 120.0f}, {380.0f, 290.0f}, {window, &UINoAdsWindow::onClose});
  engine::Button* purchase =
      WindowLayout::button(box, "NoAdsPurchaseButton", {360.0f, 130.0f}, {0.0f, -200.0f}, {window, &UINoAdsWindow::onPurchase});
  engine::Button* confirm =
      WindowLayout::button(box, "NoAdsConfirmButton", {360.0f, 130.0f}, {0.0f, -200.0f}, {window, &UINoAdsWindow::onConfirm});
  window->setGoodsId(NoAdsGoodsId);
  window->setNoAdsLayout(purchase, confirm, WindowLayout::buttonLabel(*purchase));
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
}
