/*
 * Builds the shop window's object tree in code: a content box holding three pages, a tab bar and a
 * close button. Helpers create one panel each, add its component, set the shop id, build the child
 * widgets and hand them over through the layout setters. Nothing is filled with shop data here;
 * that happens when the window initializes its panels. Positions are offsets from the parent's
 * centre, with y growing upwards.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/data/tutorial/eTutorialTag.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIShopCommonPanel.h"
#include "game/screens/shop/UIShopManagerBoxPanel.h"
#include "game/screens/shop/UIShopManagerPackagePanel.h"
#include "game/screens/shop/UIShopPackagePanel.h"
#include "game/screens/shop/UIShopWindow.h"
#include "game/screens/widgets/UIShopTab.h"
#include "game/screens/widgets/UIShopTabItem.h"

namespace {

using engine::GameObject;

const engine::Color PanelColor{0.93f, 0.9f, 0.82f, 1.0f};
const engine::Color CompleteColor{0.2f, 0.2f, 0.2f, 0.7f};

// The shop rows of the pages: the three boxes on the ManagerBox page, gems and hearts on the Gem page; packages on the Package page,
// the manager package with its two cards.
constexpr int BoxShopIds[] = {1, 2, 3};
// The order is the placing order: two panels to a row, left then right, from the top down.
constexpr int GemShopIds[] = {11, 12, 13, 14, 15, 16};
constexpr int NoAdsShopId = 21;
constexpr int StarterShopId = 22;
constexpr int ManagerPackageShopId = 23;
constexpr int CaptainShopId = 24;

// The shop id goes into the panel and button names, which keeps them distinct among panels built
// by the same code.
void commonPanel(GameObject& page, int shopId, engine::Vector2 at) {
  const std::string id = std::to_string(shopId);
  GameObject& box = *WindowLayout::panel(page, "ShopCommonPanel" + id, {440.0f, 400.0f}, at, PanelColor)->gameObject();
  // The component is added before the button, because the button's click delegate needs its
  // pointer.
  auto* panel = box.addComponent<UIShopCommonPanel>();
  panel->setShopId(shopId);
  engine::Image* icon = WindowLayout::panel(box, "ImgIcon", {180.0f, 180.0f}, {0.0f, 60.0f});
  // The icon is decoration and takes no taps.
  icon->setRaycastTarget(false);
  engine::Text* title = WindowLayout::label(box, "TextTitle", {420.0f, 50.0f}, {0.0f, 170.0f}, 34);
  engine::Button* purchase = WindowLayout::button(box, "ShopCommonPurchaseButton" + id, {300.0f, 110.0f},
                                                  {0.0f, -130.0f}, {panel, &UIShopCommonPanel::onPurchase});
  // The price has no label of its own here: the purchase button's label serves as the price text.
  panel->setLayout(title, WindowLayout::buttonLabel(*purchase), icon, purchase);
}

// The box's icon and name on the left; on the right the single and multiple purchase buttons
// (each with its count, price and currency icon) or the ad draw button (with its ad mark and
// cool-down), and the chances button.
void boxPanel(GameObject& page, int shopId, engine::Vector2 at) {
  const std::string id = std::to_string(shopId);
  GameObject& box = *WindowLayout::panel(page, "ShopManagerBoxPanel" + id, {960.0f, 440.0f}, at, PanelColor)->gameObject();
  auto* panel = box.addComponent<UIShopManagerBoxPanel>();
  panel->setShopId(shopId);
  UIShopManagerBoxPanel::Layout layout;
  layout.icon = WindowLayout::panel(box, "ImgIcon", {220.0f, 220.0f}, {-330.0f, 20.0f});
  layout.icon->setRaycastTarget(false);
  layout.title = WindowLayout::label(box, "TextTitle", {400.0f, 50.0f}, {-260.0f, 180.0f}, 36);
  // Builds one buy button and writes its count, price and currency parts back through the
  // reference parameters, so each call fills its own three layout fields. The parts are children
  // of the button and show or hide with it.
  auto purchase = [&](const std::string& name, float x, engine::Delegate<void()> onClick, engine::Text*& count,
                      engine::Text*& price, engine::Image*& currency) {
    engine::Button* button = WindowLayout::button(box, name + id, {260.0f, 150.0f}, {x, -40.0f}, std::move(onClick));
    GameObject& face = *button->gameObject();
    count = WindowLayout::label(face, "TextCount", {240.0f, 50.0f}, {0.0f, 40.0f}, 34);
    price = WindowLayout::label(face, "TextPrice", {180.0f, 50.0f}, {30.0f, -30.0f}, 34);
    currency = WindowLayout::panel(face, "ImgCurrency", {50.0f, 50.0f}, {-90.0f, -30.0f});
    currency->setRaycastTarget(false);
    return button;
  };
  layout.gacha = purchase("ShopBoxGachaButton", 0.0f, {panel, &UIShopManagerBoxPanel::onClickGacha}, layout.gachaCount,
                          layout.gachaPrice, layout.currencyIcon);
  layout.gacha2 = purchase("ShopBoxGacha2Button", 300.0f, {panel, &UIShopManagerBoxPanel::onClickGacha2},
                           layout.gachaCount2, layout.gachaPrice2, layout.currencyIcon2);
  // Centred at 150, midway between the buy buttons at 0 and 300. It spans 0 to 300 and so overlaps
  // both (-130 to 130 and 170 to 430); this works because the panel's refresh shows either the
  // pair or this one.
  layout.adsGacha = WindowLayout::button(box, "ShopBoxAdsGachaButton" + id, {300.0f, 150.0f}, {150.0f, -40.0f},
                                         {panel, &UIShopManagerBoxPanel::onClickAdsGacha});
  GameObject& ad = *layout.adsGacha->gameObject();
  // A child of the ad button, so it is seen just when that button is shown; the panel switches the
  // mark itself separately.
  layout.adsIcon = WindowLayout::panel(ad, "ImgAdsIcon", {50.0f, 50.0f}, {-110.0f, 40.0f});
  layout.adsIcon->setRaycastTarget(false);
  layout.adsRemainTime = WindowLayout::label(ad, "TextAdsRemainTime", {280.0f, 50.0f}, {0.0f, -40.0f}, 32);
  // Not kept in the layout, since the panel does not change this button after it is built.
  WindowLayout::button(box, "ShopBoxProbabilityButton" + id, {100.0f, 100.0f}, {400.0f, 160.0f},
                       {panel, &UIShopManagerBoxPanel::onClickProbability});
  panel->setBoxLayout(layout);
}

// Takes the base panel type so that the plain and the manager package share one arrangement. The
// caller passes the result to setPackageLayout.
UIShopPackagePanel::Layout packageLayout(GameObject& box, UIShopPackagePanel* panel, int shopId) {
  const std::string id = std::to_string(shopId);
  UIShopPackagePanel::Layout layout;
  layout.title = WindowLayout::label(box, "TextTitle", {600.0f, 50.0f}, {-160.0f, 110.0f}, 36);
  layout.limit = WindowLayout::label(box, "TextLimit", {300.0f, 40.0f}, {310.0f, 110.0f}, 28);
  layout.purchase = WindowLayout::button(box, "ShopPackagePurchaseButton" + id, {280.0f, 110.0f}, {320.0f, -60.0f},
                                         {panel, &UIShopPackagePanel::onPurchase});
  layout.price = WindowLayout::buttonLabel(*layout.purchase);
  WindowLayout::button(box, "ShopPackageInfoButton" + id, {100.0f, 100.0f}, {120.0f, -60.0f},
                       {panel, &UIShopPackagePanel::onOpenPackageInfoWindow});
  // A stamp over the rewards that lets taps through to the button.
  engine::Image* complete = WindowLayout::panel(box, "Complete", {400.0f, 160.0f}, {-200.0f, -40.0f}, CompleteColor);
  complete->setRaycastTarget(false);
  // Kept as an object rather than an image, because refresh switches the whole stamp on and off at
  // the limit.
  layout.complete = complete->gameObject();
  return layout;
}

void packagePanel(GameObject& page, int shopId, engine::Vector2 at) {
  GameObject& box = *WindowLayout::panel(page, "ShopPackagePanel" + std::to_string(shopId), {960.0f, 300.0f}, at,
                                         PanelColor)->gameObject();
  auto* panel = box.addComponent<UIShopPackagePanel>();
  panel->setShopId(shopId);
  panel->setPackageLayout(packageLayout(box, panel, shopId));
}

// The card component sits on the icon's own object, and the grade is a child of it. At (-50, 75)
// with a side of 50, the grade fills the top left corner of the 150 by 200 card.
UIPackageCardItem* cardItem(GameObject& box, std::string name, engine::Vector2 at) {
  engine::Image* icon = WindowLayout::panel(box, std::move(name), {150.0f, 200.0f}, at);
  icon->setRaycastTarget(false);
  auto* card = icon->gameObject()->addComponent<UIPackageCardItem>();
  card->setImgIcon(icon);
  engine::Image* grade = WindowLayout::panel(*icon->gameObject(), "ImgGrade", {50.0f, 50.0f}, {-50.0f, 75.0f});
  grade->setRaycastTarget(false);
  card->setImgGrade(grade);
  return card;
}

void managerPackagePanel(GameObject& page, int shopId, engine::Vector2 at) {
  GameObject& box = *WindowLayout::panel(page, "ShopPackagePanel" + std::to_string(shopId), {960.0f, 300.0f}, at,
                                         PanelColor)->gameObject();
  auto* panel = box.addComponent<UIShopManagerPackagePanel>();
  panel->setShopId(shopId);
  // The cards are made before packageLayout adds the complete stamp, so the stamp comes later
  // among the children and lies over them.
  UIPackageCardItem* first = cardItem(box, "CardItem1", {-380.0f, -30.0f});
  UIPackageCardItem* second = cardItem(box, "CardItem2", {-210.0f, -30.0f});
  panel->setCardItems(first, second);
  panel->setPackageLayout(packageLayout(box, panel, shopId));
}

// A tab button over its page.
void tabButton(GameObject& bar, UIShopWindow::eTab id, std::string name, float x, GameObject& page) {
  // The name is put in the middle: "Gem" gives "ShopTabGemButton".
  engine::Image* image = WindowLayout::panel(bar, "ShopTab" + name + "Button", {300.0f, 120.0f}, {x, 0.0f},
                                             WindowLayout::ButtonColor);
  GameObject& button = *image->gameObject();
  auto* item = button.addComponent<UIShopTabItem>();
  // The enum value is the tab's id, and the item holds the page it belongs to, which ties button,
  // id and page together.
  item->setId(static_cast<int>(id));
  item->setItemPanel(&page);
  // onClick belongs to the base tab item, so the pointer is cast to that type to match the method
  // in the delegate.
  button.addComponent<engine::Button>()->onClick() +=
      engine::Delegate<void()>(static_cast<Tamlib::UITabItem*>(item), &Tamlib::UITabItem::onClick);
}

}  // namespace

// A large panel: the tab bar along its top, the close button in its corner, and the pages
// under the bar, one shown at a time.
void UIShopWindow::buildTemplate(engine::GameObject& root) {
  TemplateBuild build(root);
  auto* window = WindowLayout::window<UIShopWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {1040.0f, 1800.0f}, {0.0f, -20.0f});
  GameObject& box = *content->gameObject();
  // Closing is the base window's method, hence the cast to UIGameWindow for the delegate.
  engine::Button* close = WindowLayout::button(box, "ShopCloseButton", {120.0f, 120.0f}, {450.0f, 830.0f},
                                               {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  // The tutorial has the player close the shop after the first free box.
  close->gameObject()->addComponent<TutorialObjectListener>()->setTutorialTagName(eTutorialTag::ShopCloseButton);

  // The pages share one rectangle and lie on top of each other, so they rely on the tab bar to
  // show one at a time.
  auto page = [&box](const char* name) -> GameObject& {
    return *WindowLayout::rect(box, name, {1000.0f, 1500.0f}, {0.0f, -120.0f})->gameObject();
  };
  GameObject& boxPage = page("ManagerBoxPage");
  GameObject& gemPage = page("GemPage");
  GameObject& packagePage = page("PackagePage");

  for (std::size_t i = 0; i < std::size(BoxShopIds); ++i) {
    // Gives y of 480, 0 and -480; with panels 440 high this leaves gaps of 40.
    boxPanel(boxPage, BoxShopIds[i], {0.0f, 480.0f - 480.0f * static_cast<float>(i)});
  }
  for (std::size_t i = 0; i < std::size(GemShopIds); ++i) {
    // Even indexes go left and odd ones right, and i / 2 is the row. Shop id 14 has index 3, so it
    // lands right in the second row, at (240, 20). Panels 440 wide and 400 high leave gaps of 40
    // across and 60 down.
    const float x = i % 2 == 0 ? -240.0f : 240.0f;
    const float y = 480.0f - 460.0f * static_cast<float>(i / 2);
    commonPanel(gemPage, GemShopIds[i], {x, y});
  }
  // The four packages stand 340 apart, which leaves 40 between panels 300 high.
  packagePanel(packagePage, NoAdsShopId, {0.0f, 540.0f});
  packagePanel(packagePage, StarterShopId, {0.0f, 200.0f});
  managerPackagePanel(packagePage, ManagerPackageShopId, {0.0f, -140.0f});
  packagePanel(packagePage, CaptainShopId, {0.0f, -480.0f});

  // Centred at 700 and 140 high, the bar reaches down to 630, exactly the top edge of the pages
  // (-120 plus half of 1500). It is filled after the pages because each tab button needs its page.
  GameObject& bar = *WindowLayout::rect(box, "ShopTab", {1000.0f, 140.0f}, {0.0f, 700.0f})->gameObject();
  auto* tabBar = bar.addComponent<UIShopTab>();
  tabButton(bar, UIShopWindow::eTab::ManagerBox, "ManagerBox", -330.0f, boxPage);
  tabButton(bar, UIShopWindow::eTab::Gem, "Gem", 0.0f, gemPage);
  tabButton(bar, UIShopWindow::eTab::Package, "Package", 330.0f, packagePage);

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  // The window's initialize reaches the bar through this reference; without it no page would be
  // chosen on opening.
  window->setTab(tabBar);
}
