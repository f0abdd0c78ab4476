#include "engine/base/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/content/UIUpgradePanel.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/widgets/UIUpgradeButton.h"

// A strip: the kind's icon on the left with its title and level beside it, the current
// value, an arrow and the next value in the middle, and the hold button with the cost on the
// right, where the max marker sits at the last level.
UIUpgradePanel* UIUpgradePanel::buildRow(engine::GameObject& parent, eUpgrade upgradeType, engine::Vector2 position) {
  const std::string name = "Upgrade" + engine::enumToString(upgradeType);
  engine::GameObject& row = *WindowLayout::panel(parent, name, {840.0f, 170.0f}, position,
                                                 {0.93f, 0.93f, 0.93f, 1.0f})
                                 ->gameObject();
  // The row wakes once its parts are set, as a saved layout's values come before its hooks.
  row.setActive(false);
  Layout layout;
  layout.icon = WindowLayout::panel(row, name + "Icon", {120.0f, 120.0f}, {-350.0f, 0.0f});
  layout.title = WindowLayout::label(row, name + "Title", {300.0f, 60.0f}, {-130.0f, 40.0f}, 34);
  layout.level = WindowLayout::label(row, name + "Level", {300.0f, 60.0f}, {-130.0f, -30.0f}, 34);
  layout.curValue = WindowLayout::label(row, name + "CurValue", {120.0f, 60.0f}, {60.0f, 0.0f}, 32);
  layout.arrow = WindowLayout::label(row, name + "Arrow", {40.0f, 60.0f}, {130.0f, 0.0f}, 32)->gameObject();
  layout.arrow->getComponent<engine::Text>()->setText(">");
  layout.nextValue = WindowLayout::label(row, name + "NextValue", {120.0f, 60.0f}, {200.0f, 0.0f}, 32);
  engine::Button* button = WindowLayout::button(row, name + "Button", {200.0f, 130.0f}, {320.0f, 0.0f}, {});
  layout.cost = WindowLayout::buttonLabel(*button);
  auto* upgrade = button->gameObject()->addComponent<UIUpgradeButton>();
  layout.upgradeButton = upgrade;
  engine::Image* max = WindowLayout::panel(row, name + "Max", {200.0f, 130.0f}, {320.0f, 0.0f},
                                           {0.85f, 0.65f, 0.1f, 1.0f});
  WindowLayout::label(*max->gameObject(), name + "MaxText", {200.0f, 130.0f}, {0.0f, 0.0f}, 40)->setText("MAX");
  layout.maxPanel = max->gameObject();
  layout.maxPanel->setActive(false);

  auto* panel = row.addComponent<UIUpgradePanel>();
  upgrade->owner = panel;
  panel->setUpgradeLayout(upgradeType, layout);
  row.setActive(true);
  return panel;
}
