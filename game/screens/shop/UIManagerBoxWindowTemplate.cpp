/*
 * Builds the draw chances window: the fixed widgets first, then an object that carries both a
 * vertical layout and the list which fills it. The widgets are handed to the window at the end,
 * where its initialize will look for them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIManagerBoxWindow.h"
#include "game/screens/shop/UIProbabilityLayoutGroup.h"

// The box's name and icon at the top, its chances listed down the panel, the close button in
// the corner.
void UIManagerBoxWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIManagerBoxWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::GameObject& box = *WindowLayout::panel(root, "Content", {860.0f, 1000.0f}, {0.0f, 0.0f})->gameObject();
  WindowLayout::button(box, "ManagerBoxCloseButton", {120.0f, 120.0f}, {370.0f, 440.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  engine::Text* name = WindowLayout::label(box, "TextName", {600.0f, 70.0f}, {0.0f, 420.0f}, 44);
  engine::Image* icon = WindowLayout::panel(box, "ImgIcon", {200.0f, 200.0f}, {0.0f, 260.0f});
  icon->setRaycastTarget(false);
  // The lines reach from y 100 down to -400, which leaves 60 under the icon, whose lower edge is
  // at 160.
  engine::GameObject& lines = *WindowLayout::rect(box, "Lines", {700.0f, 500.0f}, {0.0f, -150.0f})->gameObject();
  auto* layout = lines.addComponent<engine::VerticalLayoutGroup>();
  layout->setSpacing(10.0f);
  auto* list = lines.addComponent<UIProbabilityLayoutGroup>();
  list->setLayoutGroup(layout);
  // The line's template is looked up by its path here, while the window is being built, not when
  // the list is filled.
  list->setItemPrefabs({engine::Templates::find(std::string(UIProbabilityLayoutGroup::ItemPath))});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setBoxLayout(name, icon, list);
}
