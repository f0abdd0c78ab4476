/*
 * Builds the catalog window's objects in code and connects them. The window component and the back
 * block go on the root, and a central panel holds the close button, the tab bar and the card grid.
 * Each tab is a button with an item component that carries its kind and receives its clicks. The
 * finished parts are handed to the window at the end, through setLayout and setCatalogLayout.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIManagerCatalogWindow.h"
#include "game/screens/managers/UIManagerLayoutGroup.h"
#include "game/screens/widgets/UIManagerCatalogTab.h"
#include "game/screens/widgets/UIManagerCatalogTabItem.h"

// A dimmed screen with a tall panel: the three kind tabs along the top, the cards in rows of
// three under them, a close button in the corner.
void UIManagerCatalogWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIManagerCatalogWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {960.0f, 1500.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // Measured from the panel's centre, 420 + 60 = 480 and 690 + 60 = 750 are half of 960 x 1500, so
  // the button touches the top right corner exactly.
  WindowLayout::button(box, "ManagerCatalogCloseButton", {120.0f, 120.0f}, {420.0f, 690.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  engine::GameObject& bar = *WindowLayout::rect(box, "Tab", {900.0f, 120.0f}, {0.0f, 560.0f})->gameObject();
  auto* tab = bar.addComponent<UIManagerCatalogTab>();
  tab->selectTabColor = {1.0f, 0.85f, 0.3f, 1.0f};
  tab->unselectTabColor = {0.7f, 0.7f, 0.7f, 1.0f};
  tab->selectTabTextColor = engine::Color::black();
  tab->unselectTabTextColor = {0.3f, 0.3f, 0.3f, 1.0f};
  struct Kind {
    const char* name;
    eManager type;
  };
  const Kind kinds[] = {{"ManagerCatalogTabFishingSpot", eManager::FishingSpot},
                        {"ManagerCatalogTabStall", eManager::Stall},
                        {"ManagerCatalogTabDelivery", eManager::Delivery}};
  // The tabs are centred at -300, 0 and 300; at 280 wide they leave gaps of 20 and span -440 to
  // 440, inside the 900 wide bar. A fourth tab would need new numbers.
  float x = -300.0f;
  for (const Kind& kind : kinds) {
    // The button starts without a callback because its receiver, the item, can only be added once
    // the button's object exists; onClick is connected below.
    engine::Button* button = WindowLayout::button(bar, kind.name, {280.0f, 100.0f}, {x, 0.0f}, {});
    auto* item = button->gameObject()->addComponent<UIManagerCatalogTabItem>();
    // The id is the kind's enum number, not its position in the array, so reordering the tabs
    // leaves the ids unchanged.
    item->setId(static_cast<int>(kind.type));
    item->setManagerType(kind.type);
    item->setLayout(button->gameObject()->getComponent<engine::Image>(), WindowLayout::buttonLabel(*button));
    button->onClick() += {static_cast<Tamlib::UITabItem*>(item), &Tamlib::UITabItem::onClick};
    x += 300.0f;
  }

  UIManagerLayoutGroup* list = UIManagerLayoutGroup::build(box, {800.0f, 1300.0f}, {0.0f, -120.0f}, 3);
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setCatalogLayout(list, tab);
}
