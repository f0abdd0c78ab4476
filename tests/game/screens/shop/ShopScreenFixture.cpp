/*
 * Brings the shop up from the main screen and gives the shop tests helpers to drive and read its
 * windows. The helpers act through taps and stepped frames, as a player would, and look at
 * whichever window is last in the manager to decide what to do next. Lookups that find nothing
 * return a marker value and do not fail the test themselves.
 */
#include "tests/game/screens/shop/ShopScreenFixture.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/loading/LoadingTemplates.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/screens/shop/UIShopWindow.h"

namespace screens_test {

void ShopScreenFixture::SetUp() {
  MainScreenFixture::SetUp();
  LoadingTemplates::registerAll();
  engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  openMain();
  clearCaptures();
}

void ShopScreenFixture::openShop(int tab) {
  ASSERT_TRUE(tapButton("MainShopButton"));
  frames(8);
  // The first entry is never tapped, because the shop opens on that page. The index is not
  // range-checked, so callers pass 0 to 2: openShop(2) taps the package tab.
  static const char* const tabs[] = {"ShopTabManagerBoxButton", "ShopTabGemButton", "ShopTabPackageButton"};
  if (tab > 0) {
    ASSERT_TRUE(tapButton(tabs[tab]));
    frame();
  }
}

void ShopScreenFixture::completeShopTutorial() {
  DBHelper::get<TutorialDB>()->complete(9, UIShopWindow::OpenFreeManagerBoxTutorial);
}

bool ShopScreenFixture::finishOpening(bool skip) {
  if (lastWindow() == "UINewManagerWindow") {
    frames(10);
    EXPECT_TRUE(tapButton("NewManagerInfoPanelButton"));
    frames(10);
    return true;
  }
  if (lastWindow() != "UIManagerGachaWindow") return false;
  // The limit of 40 taps ends the loop if the window never closes, so a broken opening cannot hang
  // the test run.
  for (int taps = 0; taps < 40 && lastWindow() == "UIManagerGachaWindow"; ++taps) {
    frames(10);
    // The order matters because several buttons can be shown together. After a skip the panel and
    // the confirm button are both up, and the panel has to be closed first.
    if (shown("ManagerGachaInfoPanelButton", "UIManagerGachaWindow")) {
      tapButton("ManagerGachaInfoPanelButton");
    } else if (shown("ManagerGachaConfirmButton", "UIManagerGachaWindow")) {
      tapButton("ManagerGachaConfirmButton");
    } else if (skip && shown("ManagerGachaSkipButton", "UIManagerGachaWindow")) {
      tapButton("ManagerGachaSkipButton");
    } else if (shown("ManagerGachaOpenButton", "UIManagerGachaWindow")) {
      tapButton("ManagerGachaOpenButton");
    }
    frames(30);  // the box opens, the card flies and lands
  }
  frames(10);  // the window below fades back in
  return true;
}

std::string ShopScreenFixture::lastWindow() const {
  Tamlib::UIWindow* last = manager->getLastWindow();
  return last ? last->resourceName() : "";
}

std::string ShopScreenFixture::label(std::string_view name) {
  engine::GameObject* object = engine::GameObject::find(name);
  auto* text = object ? object->getComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

engine::GameObject* ShopScreenFixture::child(std::string_view parent, std::string_view name,
                                             std::string_view window) const {
  engine::GameObject* holder = find(parent, window);
  engine::Transform* found = holder ? holder->transform()->find(name) : nullptr;
  return found ? found->gameObject() : nullptr;
}

std::string ShopScreenFixture::childText(std::string_view parent, std::string_view name, std::string_view window) const {
  engine::GameObject* object = child(parent, name, window);
  auto* text = object ? object->getComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

bool ShopScreenFixture::interactable(std::string_view name) {
  engine::GameObject* object = engine::GameObject::find(name);
  auto* button = object ? object->getComponent<engine::Button>() : nullptr;
  return button && button->interactable();
}

// Rounds up so that at least the given time passes: if a frame lasted 0.3 seconds, one second
// would take 4 frames, not 3.
void ShopScreenFixture::seconds(float value) { frames(static_cast<int>(std::ceil(value / kFrame))); }

// Goods without a record count as never taken.
int ShopScreenFixture::taken(int goodsId) {
  GoodsData* data = nullptr;
  return DBHelper::get<GoodsDB>()->tryGetGoods(goodsId, data) ? data->count : 0;
}

}  // namespace screens_test
