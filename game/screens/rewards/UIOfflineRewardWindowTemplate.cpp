#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/rewards/UIOfflineRewardWindow.h"

// A dimmed screen with a panel: the gold earned in the middle, the claim and the ad claim
// buttons under it, a close button in the corner.
void UIOfflineRewardWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIOfflineRewardWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 800.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "OfflineRewardCloseButton", {120.0f, 120.0f}, {380.0f, 340.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  window->setTextReward(WindowLayout::label(box, "TextReward", {700.0f, 120.0f}, {0.0f, 80.0f}, 64));
  WindowLayout::button(box, "OfflineRewardGetButton", {340.0f, 160.0f}, {-190.0f, -250.0f},
                       {window, &UIOfflineRewardWindow::onGetReward});
  WindowLayout::button(box, "OfflineRewardAdsButton", {340.0f, 160.0f}, {190.0f, -250.0f},
                       {window, &UIOfflineRewardWindow::onGetAdsReward});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
}
