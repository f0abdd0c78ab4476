/*
 * Builds the main window's object tree in code and wires its buttons. Helpers make the larger
 * pieces, and buildTemplate collects the parts the window must reach later in a Layout, handed
 * over at the end. Buttons come in two ways: WindowLayout::button binds its handler at once, while
 * placeholderButton makes only a panel that bindButton later finds by name. Positions count from
 * the parent's centre, with y upwards. Pictures laid over a button have their raycast target
 * turned off, so that taps reach the button beneath.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisualEffect.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/data/tutorial/eTutorialTag.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/main/UILinearQuestPanel.h"
#include "game/screens/main/UIMainWindow.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIShopWindow.h"
#include "game/screens/widgets/UIBoosterButton.h"
#include "game/screens/widgets/UINotifyMark.h"
#include "game/screens/widgets/UIQuickUpgradeButton.h"

namespace {

using engine::GameObject;

// Shared by the top bar, the quest panel and the bottom bar.
const engine::Color BarColor{0.1f, 0.25f, 0.45f, 0.9f};
const engine::Color MarkColor{0.9f, 0.1f, 0.1f, 1.0f};

// The red dot in the top-right corner of a button, shown in the resource (it hides itself
// when its rule does not hold) and never taking the button's taps.
void notifyMark(GameObject& button, engine::Vector2 buttonSize, eUINotifyMarkEvent kind) {
  // Positions count from the button's centre, so the corner is half the size, less 14. On a 140 by
  // 140 button the dot's centre is at (56, 56); being 36 wide it spans 38 to 74 and sticks out 4
  // past the edge at 70.
  engine::Image* dot = WindowLayout::panel(button, "NotifyMark", {36.0f, 36.0f},
                                           {buttonSize.x * 0.5f - 14.0f, buttonSize.y * 0.5f - 14.0f}, MarkColor);
  dot->setRaycastTarget(false);
  // The kind is set after the component is added, which works because the TemplateBuild in
  // buildTemplate holds waking back until the tree is ready.
  dot->gameObject()->addComponent<UINotifyMark>()->setEventType(kind);
}

// A button whose window comes with its own screen: its look only, so far.
GameObject& placeholderButton(GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position) {
  // The name is the only link to a later bindButton call, so both must spell it alike.
  return *WindowLayout::panel(parent, std::move(name), size, position, WindowLayout::ButtonColor)->gameObject();
}

// Turns a button that placeholderButton made into a real one, bound to the handler.
void bindButton(GameObject& bar, std::string_view name, engine::Delegate<void()> onClick) {
  // The search starts at the given parent, so it must be the one the button was placed in. A name
  // that is not found is passed over silently and leaves the button without a handler. Each call
  // adds a Button component, so call it once per button.
  engine::Transform* button = bar.transform()->find(name);
  if (button) button->gameObject()->addComponent<engine::Button>()->onClick() += std::move(onClick);
}

// Builds the quest bar as one piece: the panel component goes on first, because both buttons bind
// to its methods, and it receives its parts at the end. Only the component is returned, for the
// window to initialize and dispose.
UILinearQuestPanel* questPanel(GameObject& content) {
  engine::Image* panel = WindowLayout::panel(content, "QuestPanel", {760.0f, 150.0f}, {-140.0f, 640.0f}, BarColor);
  GameObject& bar = *panel->gameObject();
  auto* quest = bar.addComponent<UILinearQuestPanel>();
  // The panel is 760 wide, so it reaches from -380 to 380. This button spans -370 to -250 and the
  // next one -230 to 370, which leaves 20 between them.
  engine::Button* show = WindowLayout::button(bar, "MainQuestShowButton", {120.0f, 120.0f}, {-310.0f, 0.0f},
                                              {quest, &UILinearQuestPanel::onShowQuestInfo});
  engine::Button* info = WindowLayout::button(bar, "MainQuestInfoButton", {600.0f, 130.0f}, {70.0f, 0.0f},
                                              {quest, &UILinearQuestPanel::onClickQuestInfo});
  GameObject& box = *info->gameObject();
  GameObject* completeBg =
      WindowLayout::panel(box, "CompleteBg", {600.0f, 130.0f}, {0.0f, 0.0f}, {0.95f, 0.75f, 0.2f, 1.0f})->gameObject();
  // This background is exactly as large as the info button, so as a raycast target it would take
  // all of that button's taps.
  completeBg->getComponent<engine::Image>()->setRaycastTarget(false);
  UILinearQuestPanel::Layout layout;
  layout.showQuest = show;
  layout.questInfo = info;
  layout.completeBg = completeBg;
  layout.title = WindowLayout::label(box, "TextTitle", {420.0f, 40.0f}, {-80.0f, 40.0f}, 30);
  layout.desc = WindowLayout::label(box, "TextDesc", {420.0f, 40.0f}, {-80.0f, 0.0f}, 26);
  layout.progress = WindowLayout::label(box, "TextProgress", {200.0f, 36.0f}, {-190.0f, -42.0f}, 24);
  engine::Image* gauge = WindowLayout::panel(box, "ImgProgress", {200.0f, 16.0f}, {30.0f, -42.0f});
  gauge->setRaycastTarget(false);
  // Filled lets the gauge show progress by drawing part of the image, with its rectangle
  // unchanged.
  gauge->setType(engine::Image::Type::Filled);
  layout.progressFill = gauge;
  layout.rewardIcon = WindowLayout::panel(box, "RewardIcon", {60.0f, 60.0f}, {230.0f, 20.0f});
  layout.rewardIcon->setRaycastTarget(false);
  layout.reward = WindowLayout::label(box, "TextReward", {120.0f, 36.0f}, {230.0f, -36.0f}, 26);
  layout.completeIcon = WindowLayout::panel(box, "CompleteIcon", {56.0f, 56.0f}, {-260.0f, 30.0f})->gameObject();
  layout.completeIcon->getComponent<engine::Image>()->setRaycastTarget(false);
  // Attached to the info button and not to the whole bar, so the size passed is the button's own;
  // the dot lands at (286, 51) from its centre.
  notifyMark(box, {600.0f, 130.0f}, eUINotifyMarkEvent::LinearQuest);
  quest->setLayout(layout);
  return quest;
}

// A self-contained piece: no handler is bound here and nothing of it enters the window's Layout.
// UIQuickUpgradeButton gets all the parts through its own setLayout.
void quickUpgradeButton(GameObject& content) {
  const engine::Vector2 size{420.0f, 200.0f};
  engine::Image* image =
      WindowLayout::panel(content, "MainQuickUpgradeButton", size, {0.0f, -640.0f}, WindowLayout::ButtonColor);
  GameObject& button = *image->gameObject();
  button.addComponent<engine::Button>();
  auto* upgrade = button.addComponent<UIQuickUpgradeButton>();
  UIQuickUpgradeButton::Layout layout;
  layout.mainContentIcon = WindowLayout::panel(button, "MainContentIcon", {90.0f, 90.0f}, {-150.0f, 30.0f});
  layout.fishIcon = WindowLayout::panel(button, "FishIcon", {50.0f, 50.0f}, {-120.0f, -50.0f});
  layout.upgradeContentIcon = WindowLayout::panel(button, "UpgradeContentIcon", {60.0f, 60.0f}, {0.0f, 40.0f});
  // The main level and the sub level take the same place, so showing both would print one text
  // over the other. Each has its own object around its label, which lets it be switched as a
  // whole.
  layout.mainLevel = WindowLayout::rect(button, "MainLevel", {160.0f, 50.0f}, {100.0f, 50.0f})->gameObject();
  layout.mainLevelText = WindowLayout::label(*layout.mainLevel, "TextMainLevel", {160.0f, 50.0f}, {0.0f, 0.0f}, 34);
  layout.subLevel = WindowLayout::rect(button, "SubLevel", {160.0f, 50.0f}, {100.0f, 50.0f})->gameObject();
  layout.subLevelText = WindowLayout::label(*layout.subLevel, "TextSubLevel", {160.0f, 50.0f}, {0.0f, 0.0f}, 30);
  layout.cost = WindowLayout::label(button, "TextCost", {240.0f, 50.0f}, {60.0f, -50.0f}, 36);
  layout.upgradeMarker = WindowLayout::panel(button, "UpgradeMarker", {40.0f, 40.0f}, {180.0f, 70.0f})->gameObject();
  // Covers the whole button as a grey veil. Its raycast target is turned off below, so the button
  // still receives taps while veiled.
  layout.disable = WindowLayout::panel(button, "Disable", size, {0.0f, 0.0f}, {0.2f, 0.2f, 0.2f, 0.6f})->gameObject();
  layout.max = WindowLayout::label(button, "TextMax", {200.0f, 60.0f}, {0.0f, 0.0f}, 40)->gameObject();
  for (engine::Image* part : {layout.mainContentIcon, layout.fishIcon, layout.upgradeContentIcon}) {
    part->setRaycastTarget(false);
  }
  for (GameObject* part : {layout.upgradeMarker, layout.disable}) {
    part->getComponent<engine::Image>()->setRaycastTarget(false);
  }
  // Starts hidden, since its text lies across the middle of the button, over the other parts.
  layout.max->setActive(false);
  upgrade->setLayout(layout);
}

}  // namespace

// The counters and the profit in a bar along the top, the quest bar and the ad gold offer
// under it, a column of buttons down each side, the quick-upgrade button over a bar of the
// other windows' buttons along the bottom. Only the bars and buttons take taps: the field
// behind stays touchable everywhere else.
void UIMainWindow::buildTemplate(engine::GameObject& root) {
  // The marks and widgets take their places before they wake.
  TemplateBuild build(root);
  // Created before any button, because the handlers below are bound to this pointer.
  auto* window = WindowLayout::window<UIMainWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  GameObject& content = *WindowLayout::rect(root, "Content", WindowLayout::ScreenSize, {0.0f, 0.0f})->gameObject();

  Layout layout;
  // At 860 with a height of 200 the bar spans 760 to 960; the bottom bar mirrors it. The three
  // counters are 320 wide and 360 apart, which leaves 40 between neighbours.
  GameObject& top = *WindowLayout::panel(content, "TopBar", {1080.0f, 200.0f}, {0.0f, 860.0f}, BarColor)->gameObject();
  layout.gold = WindowLayout::label(top, "TextGold", {320.0f, 60.0f}, {-360.0f, 30.0f}, 44);
  layout.gem = WindowLayout::label(top, "TextGem", {320.0f, 60.0f}, {0.0f, 30.0f}, 44);
  layout.heart = WindowLayout::label(top, "TextHeart", {320.0f, 60.0f}, {360.0f, 30.0f}, 44);
  layout.profitPerSec = WindowLayout::label(top, "TextProfitPerMinute", {600.0f, 50.0f}, {-200.0f, -50.0f}, 32);

  layout.questPanel = questPanel(content);
  GameObject& offer = placeholderButton(content, "MainAdGoldRewardIcon", {140.0f, 140.0f}, {430.0f, 640.0f});
  // Has to follow the placeholderButton call above, which creates the object it looks for.
  bindButton(content, "MainAdGoldRewardIcon", {window, &UIMainWindow::onOpenAdRewardWindow});
  layout.adGoldRewardIcon = &offer;
  // A child of the icon, so hiding the icon hides the countdown too. It spans -110 to -70,
  // directly under the icon's lower edge at -70.
  layout.adGoldRewardLimitTime =
      WindowLayout::label(offer, "TextAdGoldRewardLimitTime", {140.0f, 40.0f}, {0.0f, -90.0f}, 30);

  // The right column.
  WindowLayout::button(content, "MainLookAroundButton", {140.0f, 140.0f}, {450.0f, 320.0f},
                       {window, &UIMainWindow::onOpenLookAroundWindow});
  // Both columns step by 160 with buttons 140 high, so 20 stays free between them. At 450 from the
  // centre a button reaches 520, which is 20 short of the bars' edge at 540.
  WindowLayout::button(content, "MainMoveDockButton", {140.0f, 140.0f}, {450.0f, 160.0f},
                       {window, &UIMainWindow::onMoveDock});
  engine::Button* collect = WindowLayout::button(content, "MainCollectHeartButton", {140.0f, 140.0f}, {450.0f, 0.0f},
                                                 {window, &UIMainWindow::onCollectHeart});
  layout.collectHeartButton = collect->gameObject();
  // The button's own label doubles as the heart total, which refreshCollectHeart overwrites.
  layout.collectHeart = WindowLayout::buttonLabel(*collect);
  // Sits on the button's object, so it disappears with the button; refreshCollectHeart then only
  // has to switch the effect itself.
  layout.heartEffect = collect->gameObject()->addComponent<engine::VisualEffect>();
  layout.heartEffect->setKind("Shine");

  // The left column.
  layout.noAdsButton = WindowLayout::button(content, "MainNoAdsButton", {140.0f, 140.0f}, {-450.0f, 320.0f},
                                            {window, &UIMainWindow::onOpenNoAdsWindow})
                           ->gameObject();
  // Kept in the layout, like the no-ads button, because initialize hides it and refreshNoAds shows
  // it again. Buttons whose visibility the window does not change are not kept.
  layout.eventPackageButton = WindowLayout::button(content, "MainEventPackageButton", {140.0f, 140.0f},
                                                   {-450.0f, 160.0f}, {window, &UIMainWindow::onOpenEventPackageWindow})
                                  ->gameObject();
  placeholderButton(content, "MainAttendanceButton", {140.0f, 140.0f}, {-450.0f, 0.0f});
  bindButton(content, "MainAttendanceButton", {window, &UIMainWindow::onOpenAttendanceWindow});
  GameObject& booster = placeholderButton(content, "MainBoosterButton", {140.0f, 140.0f}, {-450.0f, -160.0f});
  auto* boosterButton = booster.addComponent<UIBoosterButton>();
  boosterButton->setAnimator(booster.addComponent<engine::Animator>());
  // The tap goes to the booster component on the same object and not to the window, which holds no
  // reference to this button.
  booster.addComponent<engine::Button>()->onClick() += {boosterButton, &UIBoosterButton::onClick};
  notifyMark(booster, {140.0f, 140.0f}, eUINotifyMarkEvent::Booster);

  quickUpgradeButton(content);

  // The bottom bar: the other windows.
  GameObject& bottom =
      *WindowLayout::panel(content, "BottomBar", {1080.0f, 200.0f}, {0.0f, -860.0f}, BarColor)->gameObject();
  // One entry of the bottom bar. A mark of None means that the button gets no dot.
  struct BarButton {
    const char* name;
    eUINotifyMarkEvent mark;
  };
  // The order here is the order on screen, from left to right. The names must match those in the
  // bindButton calls below.
  const BarButton bar[] = {
      {"MainShopButton", eUINotifyMarkEvent::Shop},    {"MainManagerCatalogButton", eUINotifyMarkEvent::Manager},
      {"MainDecoButton", eUINotifyMarkEvent::Deco},    {"MainPrestigeButton", eUINotifyMarkEvent::Prestige},
      {"MainSettingButton", eUINotifyMarkEvent::None},
  };
  // Five buttons share a bar 1080 wide, so each gets 216. The first centre is -540 + 108 = -432,
  // and the others follow at -216, 0, 216 and 432. With buttons 160 wide, 56 stays free between
  // them. Adding a button means changing both the start and the step.
  float x = -432.0f;
  for (const BarButton& entry : bar) {
    GameObject& button = placeholderButton(bottom, entry.name, {160.0f, 160.0f}, {x, 0.0f});
    if (entry.mark != eUINotifyMarkEvent::None) notifyMark(button, {160.0f, 160.0f}, entry.mark);
    x += 216.0f;
  }
  // A click passes no argument while onOpenShopWindow needs a page, so a lambda supplies it; the
  // other buttons can bind their method directly.
  bindButton(bottom, "MainShopButton",
             [window] { window->onOpenShopWindow(static_cast<int>(UIShopWindow::eTab::ManagerBox)); });
  bindButton(bottom, "MainManagerCatalogButton", {window, &UIMainWindow::onOpenManagerCatalogWindow});
  // The tutorial's shop step lifts the shop button.
  if (engine::Transform* shop = bottom.transform()->find("MainShopButton")) {
    shop->gameObject()->addComponent<TutorialObjectListener>()->setTutorialTagName(eTutorialTag::ShopButton);
  }
  bindButton(bottom, "MainDecoButton", {window, &UIMainWindow::onOpenDecoWindow});
  bindButton(bottom, "MainPrestigeButton", {window, &UIMainWindow::onOpenPrestigeWindow});
  bindButton(bottom, "MainSettingButton", {window, &UIMainWindow::onOpenSettingWindow});

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &content);
  // The struct is local and the window takes its pointers here, so this comes after every field is
  // filled: a part set later would not reach the window.
  window->setMainLayout(layout);
}
