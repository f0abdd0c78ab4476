#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eUpgrade.h"
#include "game/screens/content/UIDeliveryPanel.h"
#include "game/screens/content/UIStallPanel.h"
#include "game/screens/content/UIStallWindow.h"
#include "game/screens/content/UIUpgradePanel.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIManagerSlotPanel.h"
#include "game/screens/widgets/UIStallWindowTab.h"
#include "game/screens/widgets/UIStallWindowTabItem.h"

namespace {

constexpr engine::Color kSelectedTab{0.16f, 0.47f, 0.82f, 1.0f};
constexpr engine::Color kOtherTab{0.6f, 0.6f, 0.6f, 1.0f};

// A tab of the bar, named "StallTab<name>Button".
void tabItem(engine::GameObject& bar, const std::string& name, int id, eFieldContent type, float x,
             const std::string& label) {
  engine::GameObject& holder = *WindowLayout::rect(bar, "StallTab" + name, {400.0f, 110.0f}, {x, 0.0f})->gameObject();
  auto* item = holder.addComponent<UIStallWindowTabItem>();
  item->setId(id);
  item->setContentType(type);
  engine::Button* button =
      WindowLayout::button(holder, "StallTab" + name + "Button", {400.0f, 110.0f}, {0.0f, 0.0f},
                           {static_cast<UISelectColorTabItem*>(item), &UISelectColorTabItem::onClick});
  engine::Text* text = WindowLayout::buttonLabel(*button);
  text->setText(label);
  item->setLayout(button->gameObject()->getComponent<engine::Image>(), text);
}

// A page of the manager slot and the rows, over the same place of the panel as the other
// page; one page shows at a time. The slot panel is named "<name>SlotPanel".
template <class Panel>
Panel* upgradePage(engine::GameObject& box, const std::string& name, std::initializer_list<eUpgrade> kinds) {
  engine::GameObject& object = *WindowLayout::rect(box, name, {880.0f, 1200.0f}, {0.0f, -180.0f})->gameObject();
  UIManagerSlotPanel* slot = UIManagerSlotPanel::build(object, name + "SlotPanel", {0.0f, 390.0f});
  std::vector<UIUpgradePanel*> rows;
  float y = 110.0f;
  for (eUpgrade kind : kinds) {
    rows.push_back(UIUpgradePanel::buildRow(object, kind, {0.0f, y}));
    y -= 190.0f;
  }
  auto* panel = object.addComponent<Panel>();
  panel->setPanelLayout(slot, std::move(rows));
  return panel;
}

}  // namespace

// A dimmed screen with a tall panel: the stall's name at the top between the page buttons,
// its fish with the price under it, the stall and delivery tabs, and the page of the chosen
// tab: its manager slot and level-up rows. A close button sits in the corner.
void UIStallWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIStallWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);

  engine::Image* content = WindowLayout::panel(root, "Content", {960.0f, 1800.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "StallCloseButton", {120.0f, 120.0f}, {420.0f, 840.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  Layout layout;
  layout.prevButton = WindowLayout::button(box, "StallPrevButton", {120.0f, 120.0f}, {-400.0f, 760.0f},
                                           {window, &UIStallWindow::onPrevPage});
  layout.nextButton = WindowLayout::button(box, "StallNextButton", {120.0f, 120.0f}, {400.0f, 760.0f},
                                           {window, &UIStallWindow::onNextPage});
  layout.title = WindowLayout::label(box, "TextTitle", {600.0f, 90.0f}, {0.0f, 760.0f}, 52);
  layout.fishIcon = WindowLayout::panel(box, "ImgFishIcon", {140.0f, 140.0f}, {-120.0f, 620.0f});
  layout.fishPrice = WindowLayout::label(box, "TextFishPrice", {240.0f, 70.0f}, {120.0f, 620.0f}, 40);

  engine::GameObject& bar = *WindowLayout::rect(box, "StallTab", {840.0f, 110.0f}, {0.0f, 490.0f})->gameObject();
  auto* tab = bar.addComponent<UIStallWindowTab>();
  tab->selectTabColor = kSelectedTab;
  tab->unselectTabColor = kOtherTab;
  tab->selectTabTextColor = engine::Color::white();
  tab->unselectTabTextColor = engine::Color::white();
  tabItem(bar, "Stall", 1, eFieldContent::Stall, -210.0f, "Stall");
  tabItem(bar, "Delivery", 2, eFieldContent::Delivery, 210.0f, "Delivery");
  layout.tab = tab;

  layout.stallPanel = upgradePage<UIStallPanel>(box, "StallPanel", {eUpgrade::StallProduct, eUpgrade::StallProcess});
  layout.deliveryPanel = upgradePage<UIDeliveryPanel>(
      box, "DeliveryPanel", {eUpgrade::TransporterTransport, eUpgrade::TransporterMove, eUpgrade::TransportertProcess});

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setStallLayout(layout);
}
