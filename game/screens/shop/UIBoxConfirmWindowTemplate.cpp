#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIBoxConfirmWindow.h"

// A small panel: the box's name over its icon, the question under them, the confirm button at
// the bottom and the close button in the corner.
void UIBoxConfirmWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIBoxConfirmWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::GameObject& box = *WindowLayout::panel(root, "Content", {800.0f, 800.0f}, {0.0f, 0.0f})->gameObject();
  WindowLayout::button(box, "BoxConfirmCloseButton", {120.0f, 120.0f}, {340.0f, 340.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  engine::Text* title = WindowLayout::label(box, "TextTitle", {600.0f, 70.0f}, {0.0f, 280.0f}, 44);
  engine::Image* icon = WindowLayout::panel(box, "ImgIcon", {240.0f, 240.0f}, {0.0f, 80.0f});
  icon->setRaycastTarget(false);
  engine::Text* desc = WindowLayout::label(box, "TextDesc", {700.0f, 80.0f}, {0.0f, -120.0f}, 38);
  WindowLayout::button(box, "BoxConfirmConfirmButton", {360.0f, 130.0f}, {0.0f, -280.0f},
                       {window, &UIBoxConfirmWindow::onClick});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setConfirmLayout(title, icon, desc);
}
