/*
 * Builds window templates from the registry and checks the structure that the window code relies
 * on. A fixed list of names is turned into paths, each template found is instantiated under one
 * root canvas, measured against a 1080 by 1920 screen and destroyed before the next. The map of
 * button names lives across the whole loop, which is how a name shared by two windows comes to
 * light.
 */
#include "game/screens/manager/WindowTemplates.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/helpers/CanvasHelper.h"
#include "game/screens/manager/UIGameWindow.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/eWindow.h"

namespace {

// Kept by hand: a window that isn't listed here isn't checked, even if its template is registered.
constexpr std::string_view kWindows[] = {
    eWindow::MainWindow,
    eWindow::ShopWindow,
    eWindow::DockWindow,
    eWindow::StallWindow,
    eWindow::DeliveryWindow,
    eWindow::FishingSpotWindow,
    eWindow::SettingWindow_AOS,
    eWindow::SettingWindow_iOS,
    eWindow::ManagerCatalogWindow,
    eWindow::ManagerSelectWindow,
    eWindow::ManagerInfoWindow,
    eWindow::DecoWindow,
    eWindow::DecoTotalAbilityWindow,
    eWindow::PrestigeWindow,
    eWindow::PrestigeResultWindow,
    eWindow::ProfitBoostWindow,
    eWindow::ManagerGachaWindow,
    eWindow::ManagerBoxWindow,
    eWindow::MsgWindow,
    eWindow::ToastWindow,
    eWindow::LanguageWindow,
    eWindow::BoxConfirmWindow,
    eWindow::AttendanceWindow,
    eWindow::NewManagerWindow,
    eWindow::OfflineRewardWindow,
    eWindow::BuildSkipWindow,
    eWindow::NoAdsWindow,
    eWindow::AdRewardWindow,
    eWindow::LookAroundWindow,
    eWindow::ReviewWindow,
    eWindow::EventPackageWindow,
    eWindow::PackagePurchaseWindow,
};

// Walks up the parents. An object counts as under itself, and a null object is under nothing.
bool isUnder(const engine::Transform* object, const engine::Transform* root) {
  for (; object; object = object->parent()) {
    if (object == root) return true;
  }
  return false;
}

// What every window template holds, checked on each template registered: the window class
// on a root with its alpha group, the back block first and the screen block last (so one
// lies behind everything and the other over everything), the content, and buttons that lie
// on the screen, are bound to a handler and carry names no other window uses.
TEST(WindowTemplatesTest, EveryWindowTemplateHasItsAlphaGroupBothBlocksAndUniquelyNamedBoundButtonsOnTheScreen) {
  engine::RuntimeScope scope;
  engine::Screen::setResolution(1080, 1920);
  // Has to come before the lookups below, which would otherwise find no template and skip every
  // name.
  WindowTemplates::registerAll();
  engine::Canvas* canvas = engine::GameObject::create("RootCanvas")->addComponent<engine::Canvas>();
  const engine::Rect screen(0.0f, 0.0f, 1080.0f, 1920.0f);
  std::map<std::string, std::string> buttonOwners;
  int built = 0;
  for (std::string_view name : kWindows) {
    std::shared_ptr<const engine::Template> source = engine::Templates::find(eWindow::path(name));
    if (!source) continue;  // not built yet
    SCOPED_TRACE(name);
    ++built;
    engine::GameObject* root = source->instantiate();
    ASSERT_NE(root, nullptr);
    // Placed under the canvas first, because the screen rectangles checked below depend on the
    // parent's size.
    Tamlib::CanvasHelper::setParent(canvas->transform(), root->transform(), true, true, true, true);
    EXPECT_NE(root->getComponent<engine::CanvasGroup>(), nullptr);
    auto* window = root->getComponent<UIGameWindow>();
    ASSERT_NE(window, nullptr);
    // A missing part stops the test here, since the lines below dereference all three.
    ASSERT_TRUE(window->backBlock() && window->screenBlock() && window->content());
    const auto& children = root->transform()->children();
    EXPECT_EQ(children.front(), window->backBlock()->transform());
    EXPECT_EQ(children.back(), window->screenBlock()->transform());
    EXPECT_TRUE(isUnder(window->content()->transform(), root->transform()));
    // The screen block has to cover the screen exactly, or taps at the edges would get past it
    // while it is up.
    EXPECT_EQ(
        engine::EventSystem::screenRect(*dynamic_cast<engine::RectTransform*>(window->screenBlock()->transform())),
        screen);

    for (engine::Button* button : root->getComponentsInChildren<engine::Button>(true)) {
      SCOPED_TRACE(button->name());
      // A button without a handler would look alive but do nothing.
      EXPECT_GT(button->onClick().size(), 0u);
      // emplace leaves an existing entry alone, so on a repeated name fresh is false and owner
      // still names the window that had it first. Two buttons of one name within a single window
      // fail as well.
      auto [owner, fresh] = buttonOwners.emplace(button->name(), std::string(name));
      EXPECT_TRUE(fresh) << "also in " << owner->second;
      auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
      ASSERT_NE(rect, nullptr);
      const engine::Rect area = engine::EventSystem::screenRect(*rect);
      // An empty area would pass the bounds check below, yet could never be tapped.
      EXPECT_GT(area.width, 0.0f);
      EXPECT_GT(area.height, 0.0f);
      // Edges may touch: a button ending exactly at x = 1080 is still on the screen.
      EXPECT_TRUE(area.xMin() >= screen.xMin() && area.xMax() <= screen.xMax() && area.yMin() >= screen.yMin() &&
                  area.yMax() <= screen.yMax());
    }
    // Removed at once, so the next template is built on an empty canvas.
    engine::Object::destroyImmediate(root);
  }
  // Names without a template are skipped, so without this minimum the test would pass even if
  // nothing had been registered.
  EXPECT_GE(built, 2);
}

}  // namespace
