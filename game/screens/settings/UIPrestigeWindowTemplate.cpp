/*
 * Builds the prestige window's object tree, collecting the widgets in a Layout that is handed to
 * the window in one call. The three purchase panels lie on the same spot, and refresh leaves one
 * of them visible. All three buttons run onUpgrade, whose own state test decides whether a tap
 * does anything, so this code needs no rule about which one may buy.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/settings/UIPrestigeWindow.h"

// A dimmed screen with a panel: the page count at the top, the tier's name and icon with the
// paging buttons on either side, its bonus under them, then the purchase panel of the page's
// state (the cost on Enable and Disable, with the previous tier it needs). A close button sits
// in the corner.
void UIPrestigeWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIPrestigeWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {900.0f, 1300.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // 390 + 60 = 450 and 590 + 60 = 650 are half the panel's sides, which puts the button flush in
  // the corner.
  WindowLayout::button(box, "PrestigeCloseButton", {120.0f, 120.0f}, {390.0f, 590.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  Layout layout;
  layout.pageCount = WindowLayout::label(box, "TextPageCount", {300.0f, 80.0f}, {0.0f, 560.0f}, 40);
  layout.prestigeName = WindowLayout::label(box, "TextPrestigeName", {600.0f, 100.0f}, {0.0f, 440.0f}, 56);
  layout.icon = WindowLayout::panel(box, "ImgIcon", {360.0f, 360.0f}, {0.0f, 160.0f});
  // The paging buttons sit level with the icon: this one spans -420 to -300, leaving 120 free
  // before the icon's edge at -180 and 30 to the panel's edge at -450.
  layout.prevButton = WindowLayout::button(box, "PrestigePrevButton", {120.0f, 160.0f}, {-360.0f, 160.0f},
                                           {window, &UIPrestigeWindow::onPrevPage})
                          ->gameObject();
  layout.nextButton = WindowLayout::button(box, "PrestigeNextButton", {120.0f, 160.0f}, {360.0f, 160.0f},
                                           {window, &UIPrestigeWindow::onNextPage})
                          ->gameObject();
  // A parent object for the bonus text, so that refresh can hide the whole block for a tier whose
  // gold rate is 0.
  layout.abilityObject = WindowLayout::rect(box, "Ability", {700.0f, 100.0f}, {0.0f, -100.0f})->gameObject();
  layout.ability = WindowLayout::label(*layout.abilityObject, "TextAbility", {700.0f, 100.0f}, {0.0f, 0.0f}, 44);
  // Spans -220 to -300, between the bonus block, which ends at -150, and the purchase panels,
  // which start at -370.
  layout.needPrestige = WindowLayout::label(box, "TextNeedPrestige", {700.0f, 80.0f}, {0.0f, -260.0f}, 36);

  // Shared by the three panels so that a change of state swaps the look without moving the button.
  const engine::Vector2 stateSize{500.0f, 180.0f};
  const engine::Vector2 statePlace{0.0f, -460.0f};
  engine::Button* enable = WindowLayout::button(box, "PrestigeEnableButton", stateSize, statePlace,
                                                {window, &UIPrestigeWindow::onUpgrade});
  layout.upgradeEnable = enable->gameObject();
  layout.enableCost = WindowLayout::buttonLabel(*enable);
  engine::Button* disable = WindowLayout::button(box, "PrestigeDisableButton", stateSize, statePlace,
                                                 {window, &UIPrestigeWindow::onUpgrade});
  // Needs the button's object to carry an Image, since the result of getComponent is used
  // untested.
  disable->gameObject()->getComponent<engine::Image>()->setColor({0.5f, 0.5f, 0.5f, 1.0f});
  layout.upgradeDisable = disable->gameObject();
  layout.disableCost = WindowLayout::buttonLabel(*disable);
  engine::Button* done = WindowLayout::button(box, "PrestigeDoneButton", stateSize, statePlace,
                                              {window, &UIPrestigeWindow::onUpgrade});
  done->gameObject()->getComponent<engine::Image>()->setColor({0.3f, 0.75f, 0.35f, 1.0f});
  layout.upgradeDone = done->gameObject();
  // A fixed text that refresh never rewrites, so unlike the two cost labels it has no field in the
  // Layout.
  WindowLayout::buttonLabel(*done)->setText("Done");

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  // Every Layout field is filled by now; one left null would make refresh silently skip that
  // widget.
  window->setPrestigeLayout(layout);
}
