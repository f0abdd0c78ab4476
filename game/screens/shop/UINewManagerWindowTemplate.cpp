/*
 * Assembles the window from a back block, a full-screen content box and the shared panel, then
 * registers them with the window component.
 */
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UINewManagerInfoPanel.h"
#include "game/screens/shop/UINewManagerWindow.h"

// The new-manager panel over the whole screen.
void UINewManagerWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UINewManagerWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::GameObject& box = *WindowLayout::rect(root, "Content", WindowLayout::ScreenSize, {0.0f, 0.0f})->gameObject();
  // The component must already exist here, as it stores the built panel for initialize to open
  // later.
  window->setInfoPanel(UINewManagerInfoPanel::build(box, "NewManager"));
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
}
