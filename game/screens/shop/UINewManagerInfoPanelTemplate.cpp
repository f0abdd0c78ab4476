/*
 * Builds the panel's object tree in code and hands the collected parts to the component in one
 * call. A dimmed full-screen image is the root and also carries the panel component and the canvas
 * group, so a fade covers the dimming as well as the content. Nothing here hides the panel;
 * initialize does that.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIAbilityLayoutGroup.h"
#include "game/screens/shop/UINewManagerInfoPanel.h"

UINewManagerInfoPanel* UINewManagerInfoPanel::build(engine::GameObject& parent, std::string_view buttonPrefix) {
  engine::Image* dim = WindowLayout::panel(parent, "NewManagerInfoPanel", WindowLayout::ScreenSize, {0.0f, 0.0f},
                                           {0.0f, 0.0f, 0.0f, 0.8f});
  engine::GameObject& box = *dim->gameObject();
  auto* panel = box.addComponent<UINewManagerInfoPanel>();
  // A clear button over the whole panel, behind its parts: a tap shows the next manager.
  engine::Button* touch = WindowLayout::button(box, std::string(buttonPrefix) + "InfoPanelButton", WindowLayout::ScreenSize, {0.0f, 0.0f},
                                               {panel, &UINewManagerInfoPanel::onTouch});
  touch->gameObject()->getComponent<engine::Image>()->setColor(engine::Color::clear());
  WindowLayout::buttonLabel(*touch)->setText("");
  Layout layout;
  layout.cardPoint = WindowLayout::rect(box, "CardPoint", {240.0f, 320.0f}, {0.0f, 400.0f});
  layout.name = WindowLayout::label(box, "TextName", {800.0f, 70.0f}, {0.0f, 160.0f}, 48);
  // Grade and type share a row: 400 wide and centred at -200 and 200, they span -400 to 0 and 0 to
  // 400, the same 800 as the name above.
  layout.grade = WindowLayout::label(box, "TextGrade", {400.0f, 50.0f}, {-200.0f, 80.0f}, 36);
  layout.type = WindowLayout::label(box, "TextType", {400.0f, 50.0f}, {200.0f, 80.0f}, 36);
  layout.abilityLayoutGroup = UIAbilityLayoutGroup::build(box, {800.0f, 400.0f}, {0.0f, -200.0f});
  // A canvas group already on the box is reused, so a second one is not added.
  layout.infoPanel = box.getComponent<engine::CanvasGroup>();
  if (!layout.infoPanel) layout.infoPanel = box.addComponent<engine::CanvasGroup>();
  panel->setInfoLayout(layout);
  return panel;
}
