/*
 * Assembles the ad reward window's objects and connects its buttons to the window's methods. The
 * objects that change at run time are gathered in a Layout and handed over at the end, so that
 * initialize and the ad callback can switch them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/rewards/UIAdRewardWindow.h"

// A dimmed screen with a panel: the gold or the gems on offer in the middle, the ad button
// under them and, in its place once an ad was watched, the reward button; a close button in
// the corner.
void UIAdRewardWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIAdRewardWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 800.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // The base method is bound, but onClose is virtual, so a tap runs UIAdRewardWindow's override
  // and its payment. At 120 square and centred on (380, 340), the button reaches 440 and 400,
  // exactly the corner of the 880 by 800 panel.
  WindowLayout::button(box, "AdRewardCloseButton", {120.0f, 120.0f}, {380.0f, 340.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  Layout layout;
  layout.goldContent = WindowLayout::rect(box, "GoldContent", {700.0f, 200.0f}, {0.0f, 100.0f})->gameObject();
  layout.gold = WindowLayout::label(*layout.goldContent, "TextGold", {700.0f, 120.0f}, {0.0f, 0.0f}, 64);
  // Shares the gold content's place; initialize shows the one that fits the reward.
  layout.gemContent = WindowLayout::rect(box, "GemContent", {700.0f, 200.0f}, {0.0f, 100.0f})->gameObject();
  layout.gem = WindowLayout::label(*layout.gemContent, "TextGem", {700.0f, 120.0f}, {0.0f, 0.0f}, 64);
  layout.adButton = WindowLayout::button(box, "AdRewardAdsButton", {340.0f, 160.0f}, {-190.0f, -250.0f},
                                         {window, &UIAdRewardWindow::onClickAd})
                        ->gameObject();
  // Both reward buttons share this spot, and at most one is shown. The ad button spans x -360 to
  // -20 and this one 20 to 360, which leaves a gap of 40.
  layout.goldRewardButton = WindowLayout::button(box, "AdRewardGoldRewardButton", {340.0f, 160.0f},
                                                 {190.0f, -250.0f}, {window, &UIAdRewardWindow::onClickReward})
                                ->gameObject();
  layout.gemRewardButton = WindowLayout::button(box, "AdRewardGemRewardButton", {340.0f, 160.0f},
                                                {190.0f, -250.0f}, {window, &UIAdRewardWindow::onClickReward})
                               ->gameObject();
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setAdRewardLayout(layout);
}
