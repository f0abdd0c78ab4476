/*
 * Builds the totals window's objects: the window component and its back block on the root, then
 * the panel, with the close button and the ability list inside it. The window learns of these
 * parts through the two setters at the end, so they have to run before initialize, which fills the
 * list it was given. Measured from the panel's centre, the 680-high list at -60 reaches up to 280,
 * clear of the close button's lower edge at 330.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/decorations/UIDecoTotalAbilityLayoutGroup.h"
#include "game/screens/decorations/UIDecoTotalAbilityWindow.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"

// A dimmed screen with a panel of eight lines, a close button in the corner.
void UIDecoTotalAbilityWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIDecoTotalAbilityWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 900.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "DecoTotalAbilityCloseButton", {120.0f, 120.0f}, {380.0f, 390.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  UIDecoTotalAbilityLayoutGroup* list = UIDecoTotalAbilityLayoutGroup::build(box, {760.0f, 680.0f}, {0.0f, -60.0f});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setAbilityLayout(list);
}
