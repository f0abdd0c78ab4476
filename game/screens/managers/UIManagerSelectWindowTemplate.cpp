/*
 * Builds the select window's objects in code and connects them. The buttons are wired to the
 * window's methods as they are made, and the parts are collected in two Layout structs: the select
 * panel receives its own first, then the window receives the panel with the rest. Both calls at
 * the end have to come before initialize, which fills the title, the list and the buttons through
 * those references.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIAbilityLayoutGroup.h"
#include "game/screens/managers/UIManagerLayoutGroup.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/managers/UIManagerSelectPanel.h"
#include "game/screens/managers/UIManagerSelectWindow.h"
#include "game/screens/widgets/UIScrollView.h"

// A dimmed screen with a tall panel: the title, the select panel (the chosen card and its
// lines) with the Equip, Unequip and shop buttons in one place under it, and the cards of
// the kind in rows of three below. A close button sits in the corner.
void UIManagerSelectWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIManagerSelectWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {960.0f, 1700.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // The button's right edge is at 420 + 60 = 480 and its top at 790 + 60 = 850, exactly the corner
  // of the 960 x 1700 panel. onClose belongs to the base class, hence the cast.
  WindowLayout::button(box, "ManagerSelectCloseButton", {120.0f, 120.0f}, {420.0f, 790.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  Layout layout;
  layout.titleName = WindowLayout::label(box, "TextTitleName", {600.0f, 80.0f}, {0.0f, 790.0f}, 48);
  engine::GameObject& selected =
      *WindowLayout::panel(box, "SelectPanel", {900.0f, 360.0f}, {0.0f, 540.0f}, {0.85f, 0.9f, 0.95f, 1.0f})
           ->gameObject();
  auto* panel = selected.addComponent<UIManagerSelectPanel>();
  UIManagerSelectPanel::Layout panelLayout;
  // The card spans -420 to -180 across and the ability lines -110 to 410, which leaves 70 between
  // them inside a panel that reaches 450 to each side.
  panelLayout.item = UIManagerLayoutGroupItem::build(selected, "ManagerSelectCard", {-300.0f, 0.0f});
  panelLayout.abilityLayoutGroup = UIAbilityLayoutGroup::build(selected, {520.0f, 300.0f}, {150.0f, 0.0f});
  // The empty mark has the card's size and place, because showSlotManager shows one or the other.
  engine::Image* empty =
      WindowLayout::panel(selected, "ObjEmpty", {240.0f, 320.0f}, {-300.0f, 0.0f}, {0.6f, 0.6f, 0.6f, 1.0f});
  empty->setRaycastTarget(false);
  panelLayout.empty = empty->gameObject();
  panel->setSelectLayout(panelLayout);
  layout.selectPanel = panel;

  // All three buttons take the same place, and refreshEquipmentButton decides which one is seen.
  // They span 200 to 340 in height, between the select panel ending at 360 and the list starting
  // at 170.
  layout.equip = WindowLayout::button(box, "ManagerSelectEquipButton", {360.0f, 140.0f}, {0.0f, 270.0f},
                                      {window, &UIManagerSelectWindow::onClickEquip});
  layout.unequip = WindowLayout::button(box, "ManagerSelectUnequipButton", {360.0f, 140.0f}, {0.0f, 270.0f},
                                        {window, &UIManagerSelectWindow::onClickUnequip});
  // The shop button is kept as its object, since only its visibility is switched.
  layout.shop = WindowLayout::button(box, "ManagerSelectShop", {360.0f, 140.0f}, {0.0f, 270.0f},
                                     {window, &UIManagerSelectWindow::onClickShop})
                    ->gameObject();
  // Three cards of 240 take 720 of the 800 width, so a fourth column would not fit.
  layout.layoutGroup = UIManagerLayoutGroup::build(box, {800.0f, 1000.0f}, {0.0f, -330.0f}, 3);
  // Three rows of 320 take 960 of the 1000 height; a list of more than nine cards has to scroll.
  UIScrollView::wrap(*layout.layoutGroup->gameObject());

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setSelectLayout(layout);
}
