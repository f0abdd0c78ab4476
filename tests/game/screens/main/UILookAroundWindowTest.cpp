#include "game/screens/main/UILookAroundWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/overlays/UIFieldViewPoint.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The main window over a harbour, and a view-point marker (id 7) in the middle of the
// view-point canvas.
class UILookAroundWindowTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    FieldTemplates::registerOverlays();
    startHarbour().cameraController()->setActiveTouch(false);
    openMain();
    auto made = engine::Templates::find("UI/Field/" + std::string(ePool::UIFieldViewPoint));
    made->instantiate(viewPointCanvas->transform())->getComponent<UIFieldViewPoint>()->initialize(7, nullptr);
  }

  UILookAroundWindow* openLookAround() {
    clearCaptures();
    EXPECT_TRUE(tapButton("MainLookAroundButton"));
    frames(20);
    return manager->getWindow<UILookAroundWindow>("UILookAroundWindow");
  }

  float fieldAlpha() const { return fieldCanvas->getComponent<engine::CanvasGroup>()->alpha(); }
  ViewPointSystem& viewPoints() { return *startHarbour().viewPointSystem(); }

  static constexpr engine::Vector2 kMarker{540.0f, 960.0f};
};

TEST_F(UILookAroundWindowTest, ItTurnsTouchOnAndFadesTheOverlaysOutWithoutABackBlock) {
  UILookAroundWindow* window = openLookAround();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
  EXPECT_FALSE(window->backBlock()->gameObject()->activeSelf());
  EXPECT_TRUE(startHarbour().cameraController()->isActiveTouch());
  EXPECT_EQ(fieldAlpha(), 0.0f);
  EXPECT_EQ(window->state(), UILookAroundWindow::eState::None);
  EXPECT_TRUE(shown("LookAroundFieldUIButton", "UILookAroundWindow"));
}

TEST_F(UILookAroundWindowTest, AtAViewPointTheFirstBackLeavesItAndTheSecondClosesTheWindow) {
  UILookAroundWindow* window = openLookAround();
  ASSERT_NE(window, nullptr);
  tapAt(kMarker);
  EXPECT_EQ(viewPoints().currentViewId(), 7);
  EXPECT_EQ(window->state(), UILookAroundWindow::eState::ViewPoint);
  EXPECT_FALSE(shown("LookAroundFieldUIButton", "UILookAroundWindow"));

  pressBack();
  EXPECT_EQ(viewPoints().currentViewId(), 0);
  EXPECT_EQ(window->state(), UILookAroundWindow::eState::None);
  EXPECT_TRUE(shown("LookAroundFieldUIButton", "UILookAroundWindow"));
  frames(8);
  ASSERT_TRUE(manager->existWindow("UILookAroundWindow"));

  clearCaptures();
  ASSERT_TRUE(tapButton("LookAroundBackButton"));
  frames(32);  // its closing fade, then the overlays' fade of half a second
  EXPECT_FALSE(manager->existWindow("UILookAroundWindow"));
  EXPECT_EQ(fieldAlpha(), 1.0f) << "the overlays are back";
  EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
  EXPECT_EQ(bus(), Lines{"SetActiveTouch(true)"});
}

TEST_F(UILookAroundWindowTest, TheMarkerButtonSwitchesTheMarkersAndShowsItsForbidMarkWhileTheyAreOn) {
  UILookAroundWindow* window = openLookAround();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(shown("ForbidMark", "UILookAroundWindow"));
  ASSERT_TRUE(tapButton("LookAroundFieldUIButton"));
  EXPECT_FALSE(window->fieldUIsActivated());
  EXPECT_FALSE(shown("ForbidMark", "UILookAroundWindow"));
  ASSERT_TRUE(tapButton("LookAroundFieldUIButton"));
  EXPECT_TRUE(shown("ForbidMark", "UILookAroundWindow"));
}

}  // namespace
}  // namespace screens_test
