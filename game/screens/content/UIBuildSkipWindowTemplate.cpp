#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"

// A dimmed screen with a panel: the building's icon and name at the top with its fish
// beside it, the time left under them, and at the bottom the gem button carrying the price
// and the ad button carrying the time an ad takes off. A close button sits in the corner.
void UIBuildSkipWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIBuildSkipWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);

  engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 900.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "BuildSkipCloseButton", {120.0f, 120.0f}, {380.0f, 390.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  engine::Image* icon = WindowLayout::panel(box, "ImgIcon", {240.0f, 240.0f}, {-160.0f, 220.0f});
  engine::GameObject* fishPanel = WindowLayout::rect(box, "FishPanel", {160.0f, 160.0f}, {160.0f, 220.0f})->gameObject();
  engine::Image* fishIcon = WindowLayout::panel(*fishPanel, "ImgFishIcon", {140.0f, 140.0f}, {0.0f, 0.0f});
  engine::Text* name = WindowLayout::label(box, "TextName", {800.0f, 80.0f}, {0.0f, 40.0f}, 48);
  engine::Text* remainTime = WindowLayout::label(box, "TextRemainTime", {800.0f, 80.0f}, {0.0f, -60.0f}, 48);

  engine::Button* gem = WindowLayout::button(box, "BuildSkipGemButton", {360.0f, 160.0f}, {-200.0f, -300.0f},
                                             {window, &UIBuildSkipWindow::onSkip});
  engine::Button* ads = WindowLayout::button(box, "BuildSkipAdsButton", {360.0f, 160.0f}, {200.0f, -300.0f},
                                             {window, &UIBuildSkipWindow::onAdsSkip});

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setBuildSkipLayout(icon, fishIcon, fishPanel, name, WindowLayout::buttonLabel(*gem), remainTime,
                             WindowLayout::buttonLabel(*ads));
}
