/*
 * Builds the object tree of the fishing-spot window in code and wires it up. The window component
 * is made first because the buttons' click delegates bind to it. The controls are then created
 * under one content box, their pointers gathered in a Layout, and the filled Layout is handed to
 * the window at the end.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/eUpgrade.h"
#include "game/screens/content/UIFishingSpotWindow.h"
#include "game/screens/content/UIUpgradePanel.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIManagerSlotPanel.h"

// A dimmed screen with a tall panel: the spot's name at the top between the page buttons,
// its fish with the price and its grade under it, the manager slot, then the four level-up
// rows. A close
// button sits in the corner.
void UIFishingSpotWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIFishingSpotWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);

  engine::Image* content = WindowLayout::panel(root, "Content", {960.0f, 1800.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // Centred at 420 and 120 wide, the button ends at 480, half the panel's 960; vertically 840 plus
  // 60 gives 900, half of 1800.
  WindowLayout::button(box, "FishingSpotCloseButton", {120.0f, 120.0f}, {420.0f, 840.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  Layout layout;
  layout.prevButton = WindowLayout::button(box, "FishingSpotPrevButton", {120.0f, 120.0f}, {-400.0f, 760.0f},
                                           {window, &UIFishingSpotWindow::onPrevPage});
  layout.nextButton = WindowLayout::button(box, "FishingSpotNextButton", {120.0f, 120.0f}, {400.0f, 760.0f},
                                           {window, &UIFishingSpotWindow::onNextPage});
  layout.title = WindowLayout::label(box, "TextTitle", {600.0f, 90.0f}, {0.0f, 760.0f}, 52);
  layout.fishIcon = WindowLayout::panel(box, "ImgFishIcon", {140.0f, 140.0f}, {-200.0f, 620.0f});
  layout.fishPrice = WindowLayout::label(box, "TextFishPrice", {240.0f, 70.0f}, {0.0f, 620.0f}, 40);
  layout.grade = WindowLayout::label(box, "TextGrade", {240.0f, 70.0f}, {240.0f, 620.0f}, 40);

  layout.managerSlotPanel = UIManagerSlotPanel::build(box, "FishingSpotSlotPanel", {0.0f, 380.0f});
  const eUpgrade kinds[] = {eUpgrade::ShipHire, eUpgrade::ShipTransport, eUpgrade::ShipMove, eUpgrade::ShipProcess};
  // The rows run downwards in steps of 190, at 100, -90, -280 and -470, so the order of kinds is
  // the order on screen.
  float y = 100.0f;
  for (eUpgrade kind : kinds) {
    layout.upgradePanels.push_back(UIUpgradePanel::buildRow(box, kind, {0.0f, y}));
    y -= 190.0f;
  }

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  // Comes after the last row is added, since the window copies the pointers out of the layout
  // during this call.
  window->setFishingSpotLayout(layout);
}
