/*
 * Builds the decoration window's objects on the root and wires its two buttons, then hands the
 * finished parts to the window, whose initialize later fills the list.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/decorations/UIDecoLayoutGroup.h"
#include "game/screens/decorations/UIDecoWindow.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"

// A dimmed screen with a tall panel: the ability-totals button and the close button along
// the top, the decoration rows under them.
void UIDecoWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIDecoWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {1000.0f, 1600.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // The window is passed as its base type to go with a handler named through UIGameWindow; the
  // totals button below passes it as it is, since its handler belongs to UIDecoWindow.
  WindowLayout::button(box, "DecoCloseButton", {120.0f, 120.0f}, {430.0f, 730.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  WindowLayout::button(box, "DecoTotalAbilityButton", {300.0f, 110.0f}, {-330.0f, 730.0f},
                       {window, &UIDecoWindow::onOpenDecoTotalAbilityWindow});
  UIDecoLayoutGroup* list = UIDecoLayoutGroup::build(box, {920.0f, 1400.0f}, {0.0f, -60.0f});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setDecoLayout(list);
}
