/*
 * Tests the small widgets that several screens share, mostly on objects built by hand on the root
 * canvas rather than on finished windows. Each test lays out the parts, hands them to the widget,
 * steps frames or changes a text, and compares positions, colours, sounds or events with worked
 * values. Weak references show whether an object was really destroyed. The language setting and
 * the font registry outlive a single widget, so the test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/motion/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/settings/GameSettings.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/widgets/GameText.h"
#include "game/screens/widgets/UIBoosterButton.h"
#include "game/screens/widgets/UIFocusPanel.h"
#include "game/screens/widgets/UIFollowWorldObject.h"
#include "game/screens/widgets/UIManagerCatalogTab.h"
#include "game/screens/widgets/UIManagerCatalogTabItem.h"
#include "game/screens/widgets/UIShopTab.h"
#include "game/screens/widgets/UIShopTabItem.h"
#include "game/screens/widgets/UISlideToggle.h"
#include "game/screens/widgets/UITextSideAttacher.h"
#include "game/screens/widgets/UITouchEffect.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class SharedWidgetsTest : public MainScreenFixture {
 protected:
  engine::GameObject& canvas() { return *rootCanvas->gameObject(); }
};

TEST_F(SharedWidgetsTest, TheFocusMaskStartsAtTwiceAndAQuarterTheTargetAndClosesToOneAndAHalf) {
  // The mask is scaled from the target's size of 100 by 40: times 2.25 gives 225 by 90 at the
  // start, times 1.5 gives 150 by 60 at the end.
  engine::GameObject* target = WindowLayout::rect(canvas(), "Target", {100.0f, 40.0f}, {200.0f, -300.0f})->gameObject();
  auto made = engine::Templates::find(UIFocusPanel::FocusPanelPath);
  ASSERT_NE(made, nullptr);
  auto* panel = made->instantiate(tutorialCanvas->transform())->getComponent<UIFocusPanel>();
  int ended = 0;
  // The fade takes 0.25 seconds and the shrink 0.5. They run side by side: alpha is complete after
  // 8 frames, the mask after 17, and only then does the callback come.
  panel->focus(target, eFocusType::Rect, 0.25f, 0.5f, [&ended] { ++ended; });
  EXPECT_EQ(panel->circleMask()->localScale(), engine::Vector3(225.0f, 90.0f, 0.0f));
  EXPECT_EQ(panel->circleMask()->position(), target->transform()->position());
  EXPECT_EQ(panel->canvasGroup()->alpha(), 0.0f);
  // The focus type picks the mask's sprite, here the rectangular one.
  EXPECT_EQ(panel->circleMask()->getComponent<engine::Image>()->sprite()->name(), "UIFocusRect");
  frames(8);
  EXPECT_EQ(panel->canvasGroup()->alpha(), 0.8f) << "the fade is done first";
  EXPECT_EQ(ended, 0);
  frames(9);
  EXPECT_EQ(panel->circleMask()->localScale(), engine::Vector3(150.0f, 60.0f, 0.0f));
  EXPECT_EQ(ended, 1);

  int unfocused = 0;
  // Unfocusing only fades the panel out and calls back. The object lives on until Dispose is
  // called.
  panel->unfocus(0.25f, [&unfocused] { ++unfocused; });
  frames(9);
  EXPECT_EQ(panel->canvasGroup()->alpha(), 0.0f);
  EXPECT_EQ(unfocused, 1);
  // A weak reference turns false once the object is destroyed, which a raw pointer could not show.
  // The frame after Dispose lets the destruction take effect.
  engine::Ref<engine::GameObject> object = panel->gameObject();
  panel->Dispose();
  frame();
  EXPECT_FALSE(object);
}

TEST_F(SharedWidgetsTest, TheSideAttacherKeepsBothWidgetsBesideTheTextUpToTheLabelsWidth) {
  engine::Text* label = WindowLayout::label(canvas(), "Label", {300.0f, 60.0f}, {0.0f, 100.0f}, 40);
  engine::RectTransform* left = WindowLayout::rect(canvas(), "Left", {20.0f, 20.0f}, {0.0f, 30.0f});
  engine::RectTransform* right = WindowLayout::rect(canvas(), "Right", {20.0f, 20.0f}, {0.0f, -30.0f});
  label->setText("12345");  // 5 characters of half the font size: 100 wide
  {
    // The layout is set while the build scope is open, and the widgets are expected in place as
    // soon as it closes.
    TemplateBuild build(*label->gameObject());
    label->gameObject()->addComponent<UITextSideAttacher>()->setLayout(left, right, 10.0f);
  }
  // Half the text width plus the gap: 100 / 2 + 10 = 60 to either side. The widgets' own width
  // does not count, and their y stays as it was.
  EXPECT_EQ(left->anchoredPosition(), engine::Vector2(-60.0f, 30.0f));
  EXPECT_EQ(right->anchoredPosition(), engine::Vector2(60.0f, -30.0f));
  // Moved by hand so that a new layout would show: if equal width still triggered one, x would
  // jump back to -60.
  left->setAnchoredPosition({0.0f, 30.0f});
  label->setText("ABCDE");  // the same width: nothing moves
  EXPECT_EQ(left->anchoredPosition(), engine::Vector2(0.0f, 30.0f));
  // The text width is capped at the label's: 20 characters of 20 make 400, cut to 300, so the
  // offset is 150 + 10 = 160.
  label->setText(std::string(20, 'W'));  // 400 wide in a label of 300
  EXPECT_EQ(left->anchoredPosition(), engine::Vector2(-160.0f, 30.0f));
  EXPECT_EQ(right->anchoredPosition(), engine::Vector2(160.0f, -30.0f));
}

TEST_F(SharedWidgetsTest, AStringTableTextInJapaneseSwapsTheKoreanFontOnItsNextRebuild) {
  engine::GameObject* object = WindowLayout::label(canvas(), "GameLabel", {400.0f, 60.0f}, {0.0f, 0.0f})->gameObject();
  engine::Text* label = object->getComponent<engine::Text>();
  label->setText("kept");
  // The label starts on the Korean font, the one that may be swapped. The checks below compare
  // font names.
  label->setFont(std::make_shared<engine::Font>(std::string(GameText::SpoqaHanSansKR_R)));
  auto* text = object->addComponent<GameText>();
  text->set(0);
  EXPECT_EQ(label->text(), "kept") << "no string id";
  text->set(27);
  EXPECT_EQ(label->text(), "{0}/min");

  GameSettings::App& app = GameSettings::instance()->app();
  // The settings are a shared instance, so the language is kept here and restored at the end;
  // otherwise later tests would run in Japanese.
  const eLanguage language = app.language;
  engine::Fonts::clear();
  app.language = eLanguage::En;
  // The font is looked at when the text is rebuilt, not when the language changes, so every change
  // of language is followed by a new text.
  label->setText("in English");
  EXPECT_EQ(label->fontName(), GameText::SpoqaHanSansKR_R);
  app.language = eLanguage::Jp;
  label->setText("no Japanese font yet");
  EXPECT_EQ(label->fontName(), GameText::SpoqaHanSansKR_R) << "a missing font keeps the label's";
  // The registry key is a path, while the label reports the font's own name, so the two strings
  // differ.
  engine::Fonts::registerFont("Font/SpoqaHanSansJP-Regular",
                              std::make_shared<engine::Font>(std::string(GameText::SpoqaHanSansJP_R)));
  label->setText("in Japanese");
  EXPECT_EQ(label->fontName(), GameText::SpoqaHanSansJP_R);
  app.language = language;
  engine::Fonts::clear();
}

TEST_F(SharedWidgetsTest, TheSlideSwitchSlidesToTheStateItsOwnerAnswers) {
  engine::Image* frame = WindowLayout::panel(canvas(), "SlideFrame", {200.0f, 80.0f}, {0.0f, 0.0f});
  engine::RectTransform* knob = WindowLayout::rect(*frame->gameObject(), "Knob", {60.0f, 60.0f}, {0.0f, 0.0f});
  // On and Off are mere markers: the knob travels to their positions, x = 60 and x = -60.
  engine::RectTransform* on = WindowLayout::rect(*frame->gameObject(), "On", {1.0f, 1.0f}, {60.0f, 0.0f});
  engine::RectTransform* off = WindowLayout::rect(*frame->gameObject(), "Off", {1.0f, 1.0f}, {-60.0f, 0.0f});
  auto* toggle = frame->gameObject()->addComponent<UISlideToggle>();
  // The toggle reacts to a tap only through this button's click event, so it has to be wired up
  // before tapButton is used.
  frame->gameObject()->addComponent<engine::Button>()->onClick() += {toggle, &UISlideToggle::onClick};
  toggle->setLayout(frame, engine::Color::green(), engine::Color::red(), knob, on, off);

  bool answer = false;
  // The first state is applied without sliding. On a tap the callback's answer becomes the new
  // state, so false sends the knob to Off. The lambda refers to the local variable, which has to
  // outlive the taps.
  toggle->initialize(true, [&answer] { return answer; });
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(60.0f, 0.0f)) << "at once";
  EXPECT_EQ(frame->color(), engine::Color::green());
  ASSERT_TRUE(tapButton("SlideFrame"));
  EXPECT_FALSE(toggle->isEnable());
  frames(9);
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(-60.0f, 0.0f));
  EXPECT_EQ(frame->color(), engine::Color::red());

  // Initialising again puts the switch back to on and replaces the callback with none, so the next
  // tap has no answer to follow.
  toggle->initialize(true, nullptr);
  ASSERT_TRUE(tapButton("SlideFrame"));
  frames(9);
  EXPECT_TRUE(toggle->isEnable()) << "without a callback the state stays";
  EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(60.0f, 0.0f));
}

TEST_F(SharedWidgetsTest, AFollowingElementSitsAtItsTargetsViewportPointOnTheCanvas) {
  engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
  // The follower is given a target and a canvas but no camera, so the scene's camera carries the
  // main camera tag.
  cameraObject->setTag(engine::Camera::MainCameraTag);
  auto* camera = cameraObject->addComponent<engine::Camera>();
  camera->setOrthographic(true);
  camera->setOrthographicSize(5.0f);
  engine::GameObject* target = engine::GameObject::create("Target");
  // Size 5 shows 10 units of height, so y is (-2.5 + 5) / 10 = 0.25. The width is 10 * 9 / 16 =
  // 5.625, so x is 0.5 + 1.40625 / 5.625 = 0.75.
  target->transform()->setPosition({1.40625f, -2.5f, 10.0f});  // viewport (0.75, 0.25)
  engine::RectTransform* element = WindowLayout::rect(canvas(), "Follower", {10.0f, 10.0f}, {0.0f, 0.0f});
  auto* follow = element->gameObject()->addComponent<UIFollowWorldObject>();
  frame();
  EXPECT_EQ(element->anchoredPosition(), engine::Vector2(0.0f, 0.0f)) << "idle without a target";
  follow->initialize(target->transform(), rootCanvas.get());
  frame();
  // Measured from the centre of a 1080 by 1920 canvas: (0.75 - 0.5) * 1080 = 270 and (0.25 - 0.5)
  // * 1920 = -480.
  EXPECT_EQ(element->anchoredPosition(), engine::Vector2(270.0f, -480.0f));
}

TEST_F(SharedWidgetsTest, ATouchEffectGoesAwayWhenItsParticleSystemStopsAndALoopingOneStays) {
  engine::GameObject* burst = engine::Templates::find("UI/Effect/UIPointerEffect")->instantiate(canvas().transform());
  engine::GameObject* loop =
      engine::Templates::find("UI/Effect/UIPointerEffectLoop")->instantiate(canvas().transform());
  ASSERT_NE(burst->getComponent<UITouchEffect>(), nullptr);
  ASSERT_NE(loop->getComponent<UITouchEffect>(), nullptr);
  // The burst destroys itself during the frames below, so it may be checked only through this
  // reference, not through the raw pointer.
  engine::Ref<engine::GameObject> burstRef = burst;
  frames(15);
  EXPECT_TRUE(burstRef) << "half a second of emission";
  frames(2);
  EXPECT_FALSE(burstRef) << "stopped, it goes (destroyed, as there is no pool manager to keep it)";
  frames(40);
  EXPECT_TRUE(loop->activeSelf());
}

TEST_F(SharedWidgetsTest, TabBarsSelectTheTabsOfAKindAndATapSelectsWithTheSubButtonSound) {
  engine::GameObject* bar = WindowLayout::rect(canvas(), "CatalogTab", {900.0f, 120.0f}, {0.0f, 0.0f})->gameObject();
  auto* tab = bar->addComponent<UIManagerCatalogTab>();
  tab->selectTabColor = engine::Color::yellow();
  tab->unselectTabColor = engine::Color::gray();
  std::vector<UIManagerCatalogTabItem*> items;
  // Kinds and ids are separate: each item gets its index as id and one of these kinds, so Stall is
  // found at id 1.
  const eManager kinds[] = {eManager::FishingSpot, eManager::Stall, eManager::Delivery};
  for (int i = 0; i < 3; ++i) {
    engine::Button* button = WindowLayout::button(*bar, "CatalogTabItem" + std::to_string(i), {280.0f, 100.0f},
                                                  {-300.0f + 300.0f * static_cast<float>(i), 0.0f}, {});
    auto* item = button->gameObject()->addComponent<UIManagerCatalogTabItem>();
    item->setId(i);
    item->setManagerType(kinds[i]);
    item->setLayout(button->gameObject()->getComponent<engine::Image>(), WindowLayout::buttonLabel(*button));
    // The cast to the base class makes the object match the class of the member function it is
    // bound with.
    button->onClick() += {static_cast<Tamlib::UITabItem*>(item), &Tamlib::UITabItem::onClick};
    items.push_back(item);
  }
  // Called after the items exist. The captures are cleared next, so the bus holds only what setTab
  // raises.
  tab->initialize();
  clearCaptures();
  tab->setTab(eManager::Stall);
  EXPECT_EQ(tab->selectTabItemId(), 1);
  EXPECT_EQ(bus(), Lines{"ShowCatalogManagerGroup"});
  auto bg = [&](int i) { return items[i]->gameObject()->getComponent<engine::Image>()->color(); };
  EXPECT_EQ(bg(1), engine::Color::yellow());
  EXPECT_EQ(bg(0), engine::Color::gray());
  tab->setTab(eManager::Stall);
  EXPECT_EQ(bus().size(), 1u) << "the selected kind again changes nothing";

  ASSERT_TRUE(tapButton("CatalogTabItem2"));
  EXPECT_EQ(tab->selectTabItemId(), 2);
  EXPECT_EQ(bg(1), engine::Color::gray());
  // One sound in all: the tap made it, while the two setTab calls since the clearing were silent.
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_sub"});

  engine::GameObject* shopBar = WindowLayout::rect(canvas(), "ShopTab", {900.0f, 120.0f}, {0.0f, 400.0f})->gameObject();
  auto* shop = shopBar->addComponent<UIShopTab>();
  std::vector<engine::GameObject*> pages;
  // Ids 0 and 1 stand for the shop's tabs, each with a page. Selecting Gem shows page 1 and hides
  // page 0.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* item =
        WindowLayout::rect(*shopBar, "ShopTabItem" + std::to_string(i), {100.0f, 100.0f}, {})->gameObject();
    auto* tabItem = item->addComponent<UIShopTabItem>();
    tabItem->setId(i);
    pages.push_back(WindowLayout::rect(canvas(), "Page" + std::to_string(i), {100.0f, 100.0f}, {})->gameObject());
    tabItem->setItemPanel(pages.back());
  }
  shop->initialize();
  shop->setTab(UIShopWindow::eTab::Gem);
  EXPECT_FALSE(pages[0]->activeSelf());
  EXPECT_TRUE(pages[1]->activeSelf());
  // A kind without an item leaves the selection where it was instead of clearing it.
  shop->setTab(UIShopWindow::eTab::Package);  // no such tab in this bar
  EXPECT_EQ(shop->selectTabItemId(), static_cast<int>(UIShopWindow::eTab::Gem));
}

TEST_F(SharedWidgetsTest, TheBoosterButtonShakesWhileNoBoosterRunsAndAgainWhenTheLastOneEnds) {
  BoosterData& gold = *db<BoosterDB>(eDB::Booster).get(1);
  openMain();
  auto* animator = find("MainBoosterButton")->getComponent<engine::Animator>();
  EXPECT_EQ(animator->currentStateName(), UIBoosterButton::ShakeState) << "no booster runs";

  gold.startSchedule();  // 30 minutes
  // Idle is forced here so that a shake started by the refresh would be noticed.
  animator->play("Idle");
  RecordEvents::refreshBoosterAnimation();
  EXPECT_EQ(animator->currentStateName(), "Idle") << "a running booster leaves it as it is";
  // The loop includes minute 0, so it makes 31 steps of a minute and passes the booster's 30. The
  // shake then returns without the test asking for another refresh.
  for (int minute = 0; minute <= 30; ++minute) engine::Runtime::step(60.0f);
  ASSERT_TRUE(gold.isScheduleDone());
  EXPECT_EQ(animator->currentStateName(), UIBoosterButton::ShakeState);
}

}  // namespace
}  // namespace screens_test
