#include "tests/game/screens/shop/ShopScreenFixture.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/loading/LoadingTemplates.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIShopWindow.h"

namespace screens_test {

namespace {

void addStandIn(std::string_view path, std::string closeName) {
  engine::Templates::remove(std::string(path));
  engine::Templates::add(std::string(path), [closeName](engine::GameObject& root) {
    auto* window = WindowLayout::window<ScreenTestWindow>(root);
    UIWindowBlock* backBlock = WindowLayout::backBlock(root);
    engine::GameObject& box = *WindowLayout::panel(root, "Content", {600.0f, 400.0f}, {0.0f, 0.0f})->gameObject();
    WindowLayout::button(box, closeName, {240.0f, 120.0f}, {0.0f, 0.0f},
                         {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
    window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  });
}

}  // namespace

void ShopScreenFixture::SetUp() {
  MainScreenFixture::SetUp();
  LoadingTemplates::registerAll();
  engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  addStandIn(GachaPath, "ManagerGachaCloseButton");
  addStandIn(NewManagerPath, "NewManagerCloseButton");
  openMain();
  clearCaptures();
}

void ShopScreenFixture::TearDown() {
  engine::Templates::remove(std::string(GachaPath));
  engine::Templates::remove(std::string(NewManagerPath));
  MainScreenFixture::TearDown();
}

void ShopScreenFixture::openShop(int tab) {
  ASSERT_TRUE(tapButton("MainShopButton"));
  frames(8);
  static const char* const tabs[] = {"ShopTabManagerBoxButton", "ShopTabGemButton", "ShopTabPackageButton"};
  if (tab > 0) {
    ASSERT_TRUE(tapButton(tabs[tab]));
    frame();
  }
}

void ShopScreenFixture::completeShopTutorial() {
  DBHelper::get<TutorialDB>()->complete(9, UIShopWindow::OpenFreeManagerBoxTutorial);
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

void ShopScreenFixture::seconds(float value) { frames(static_cast<int>(std::ceil(value / kFrame))); }

int ShopScreenFixture::taken(int goodsId) {
  GoodsData* data = nullptr;
  return DBHelper::get<GoodsDB>()->tryGetGoods(goodsId, data) ? data->count : 0;
}

}  // namespace screens_test
