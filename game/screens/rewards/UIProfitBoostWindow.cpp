/*
 * Builds the booster window's object tree and ties the list's life to the window's. buildTemplate
 * gives the group a vertical stack and an item prefab, then hands it to the window. initialize
 * starts that group after the window base, and Dispose ends it before the base. Both skip the list
 * when no group is set.
 */
#include "game/screens/rewards/UIProfitBoostWindow.h"

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/rewards/UIBoosterLayoutGroupItem.h"

void UIProfitBoostWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  Tamlib::UILayoutGroupCreateData listData;
  if (m_layoutGroup) m_layoutGroup->initialize(&listData);
}

void UIProfitBoostWindow::Dispose(bool disposing) {
  if (disposing && m_layoutGroup) m_layoutGroup->Dispose();
  UIGameWindow::Dispose(disposing);
}

// A dimmed screen with a panel holding the boosters one under the other, and a close button
// in its corner.
void UIProfitBoostWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIProfitBoostWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {900.0f, 1300.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // Places are measured from the panel's centre: 390 + 120 / 2 = 450 and 590 + 60 = 650 are half
  // of 900 and 1300, so the button ends flush with the corner.
  WindowLayout::button(box, "ProfitBoostCloseButton", {120.0f, 120.0f}, {390.0f, 590.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  // Shifted down by 60, the list spans 490 to -610, which keeps it 40 below the close button's
  // lower edge at 530.
  engine::GameObject& list = *WindowLayout::rect(box, "BoosterList", {800.0f, 1100.0f}, {0.0f, -60.0f})->gameObject();
  auto* stack = list.addComponent<engine::VerticalLayoutGroup>();
  stack->setSpacing(20.0f);
  auto* group = list.addComponent<UIBoosterLayoutGroup>();
  group->setLayoutGroup(stack);
  group->setItemPrefabs({engine::Templates::find(std::string(UIBoosterLayoutGroupItem::ItemPath))});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setLayoutGroup(group);
}
