#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIAbilityLayoutGroup.h"
#include "game/screens/managers/UIManagerInfoWindow.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"

// A dimmed screen with a panel: the card on the left with the name, grade and kind beside
// it, the ability lines under them, and at the bottom the level-up button with the cards and
// hearts it takes, or in its place the go-to-shop object. A close button sits in the corner.
void UIManagerInfoWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIManagerInfoWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 1200.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "ManagerInfoCloseButton", {120.0f, 120.0f}, {380.0f, 540.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  Layout layout;
  layout.item = UIManagerLayoutGroupItem::build(box, "ManagerInfoCard", {-240.0f, 300.0f});
  layout.name = WindowLayout::label(box, "TextName", {420.0f, 70.0f}, {150.0f, 400.0f}, 44);
  layout.grade = WindowLayout::label(box, "TextGrade", {420.0f, 60.0f}, {150.0f, 320.0f}, 36);
  layout.type = WindowLayout::label(box, "TextType", {420.0f, 60.0f}, {150.0f, 240.0f}, 36);
  layout.abilityLayoutGroup = UIAbilityLayoutGroup::build(box, {640.0f, 360.0f}, {0.0f, -60.0f});

  engine::Button* upgrade = WindowLayout::button(box, "ManagerInfoUpgradeButton", {400.0f, 160.0f}, {0.0f, -440.0f},
                                                 {window, &UIManagerInfoWindow::onClickUpgrade});
  layout.upgrade = upgrade;
  engine::GameObject& button = *upgrade->gameObject();
  layout.needCardCount = WindowLayout::label(button, "TextNeedCardCount", {180.0f, 50.0f}, {-90.0f, -45.0f}, 28);
  layout.needHeartCount = WindowLayout::label(button, "TextNeedHeartCount", {180.0f, 50.0f}, {90.0f, -45.0f}, 28);
  layout.goToShop = WindowLayout::button(box, "ManagerInfoGoToShop", {400.0f, 160.0f}, {0.0f, -440.0f},
                                         {window, &UIManagerInfoWindow::onOpenShopWindow})
                        ->gameObject();

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setInfoLayout(layout);
}
