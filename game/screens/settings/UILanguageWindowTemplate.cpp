/*
 * Builds the two object trees of the language screen, the window and its row. The window's tree
 * gives the group a vertical stack and the row template found at ItemPath, then hands the group to
 * the window. The row is a single object acting as background, button and item, with a label as
 * its child.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/settings/UILanguageLayoutGroup.h"
#include "game/screens/settings/UILanguageLayoutGroupItem.h"
#include "game/screens/settings/UILanguageWindow.h"

// A dimmed screen with a panel holding the list of languages, one row under the other, and
// a close button in its corner.
void UILanguageWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UILanguageWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {800.0f, 1200.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // 340 + 60 = 400 and 540 + 60 = 600 are half the panel's width and height, so the button meets
  // the corner.
  WindowLayout::button(box, "LanguageCloseButton", {120.0f, 120.0f}, {340.0f, 540.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  engine::GameObject& list = *WindowLayout::rect(box, "LanguageList", {700.0f, 1000.0f}, {0.0f, -60.0f})->gameObject();
  auto* stack = list.addComponent<engine::VerticalLayoutGroup>();
  // With rows 120 high, seven take 7 * 120 + 6 * 20 = 960 of the list's 1000; an eighth would need
  // 1100.
  stack->setSpacing(20.0f);
  auto* group = list.addComponent<UILanguageLayoutGroup>();
  group->setLayoutGroup(stack);
  group->setItemPrefabs({engine::Templates::find(std::string(UILanguageLayoutGroupItem::ItemPath))});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setLayoutGroup(group);
}

// A row the list's width: the select background, which takes the tap, and the language's
// name over it.
void UILanguageLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  auto* rect = root.addComponent<engine::RectTransform>();
  rect->setSizeDelta({700.0f, 120.0f});
  auto* background = root.addComponent<engine::Image>();
  auto* item = root.addComponent<UILanguageLayoutGroupItem>();
  // Bound through the base class's onClick, which is virtual, so the tap reaches this item's
  // override.
  root.addComponent<engine::Button>()->onClick() += {static_cast<Tamlib::UILayoutGroupItem*>(item),
                                                     &Tamlib::UILayoutGroupItem::onClick};
  Layout layout;
  layout.selectBg = background;
  layout.language = WindowLayout::label(root, "TextLanguage", {700.0f, 120.0f}, {0.0f, 0.0f}, 44);
  // The label covers the whole 700 by 120 row, so it must let the tap through to the background
  // that carries the button.
  layout.language->setRaycastTarget(false);
  layout.selectedBgColor = WindowLayout::ButtonColor;
  layout.unselectedBgColor = {0.85f, 0.85f, 0.85f, 1.0f};
  layout.selectedTextColor = engine::Color::white();
  layout.unselectedTextColor = {0.2f, 0.2f, 0.2f, 1.0f};
  item->setItemLayout(layout);
}
