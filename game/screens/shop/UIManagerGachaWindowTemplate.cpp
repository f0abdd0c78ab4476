#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIManagerGachaLayoutGroup.h"
#include "game/screens/shop/UIManagerGachaWindow.h"
#include "game/screens/shop/UINewManagerInfoPanel.h"

// The box shows over the middle of the screen (the 3D anchor); the cards start from under it
// and fly up into the list of cells across the top, or to the end anchor in the middle for a
// single draw. The count sits over the open button at the bottom, skip beside it; the confirm
// button takes the open button's place. The new-manager panel lies over everything.
void UIManagerGachaWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UIManagerGachaWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::GameObject& box = *WindowLayout::rect(root, "Content", WindowLayout::ScreenSize, {0.0f, 0.0f})->gameObject();
  Layout layout;
  engine::GameObject& cells = *WindowLayout::rect(box, "Cells", {1040.0f, 520.0f}, {0.0f, 600.0f})->gameObject();
  auto* grid = cells.addComponent<engine::GridLayoutGroup>();
  grid->setCellSize({180.0f, 240.0f});
  grid->setCellSpacing({20.0f, 20.0f});
  layout.layoutGroup = cells.addComponent<UIManagerGachaLayoutGroup>();
  layout.layoutGroup->setLayoutGroup(grid);
  layout.layoutGroup->setItemPrefabs({engine::Templates::find(std::string(UIManagerGachaLayoutGroup::ItemPath))});
  layout.cardStartPoint = WindowLayout::rect(box, "CardStartPoint", {10.0f, 10.0f}, {0.0f, -200.0f});
  layout.cardEndPoint = WindowLayout::rect(box, "CardEndPoint", {10.0f, 10.0f}, {0.0f, 100.0f});
  layout.effect = WindowLayout::rect(box, "BoxOpenEffect", {400.0f, 400.0f}, {0.0f, -200.0f})->gameObject();
  layout.effect->setActive(false);
  engine::Button* open = WindowLayout::button(box, "ManagerGachaOpenButton", {360.0f, 140.0f}, {0.0f, -700.0f},
                                              {window, &UIManagerGachaWindow::onGacha});
  layout.gachaButton = open->gameObject();
  layout.count = WindowLayout::label(box, "TextCount", {200.0f, 60.0f}, {0.0f, -590.0f}, 44);
  layout.skipButton = WindowLayout::button(box, "ManagerGachaSkipButton", {220.0f, 120.0f}, {360.0f, -700.0f},
                                           {window, &UIManagerGachaWindow::onSkip})
                          ->gameObject();
  layout.confirmButton = WindowLayout::button(box, "ManagerGachaConfirmButton", {360.0f, 140.0f}, {0.0f, -700.0f},
                                              {window, &UIManagerGachaWindow::onConfirm})
                             ->gameObject();
  layout.infoPanel = UINewManagerInfoPanel::build(box, "ManagerGacha");
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setGachaLayout(layout);
}
