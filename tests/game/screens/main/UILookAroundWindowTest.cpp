/*
 * Exercises the look-around mode, opened from the main window over a running harbour: free camera
 * touch, faded field overlays and tappable view-point markers. Tapping a marker takes the camera
 * to its view point, and going back first leaves that point and then closes the window. The window
 * state, camera mode and marker visibility change together within the tap, while the camera blends
 * and canvas fades need frames to finish.
 */
#include "game/screens/main/UILookAroundWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/overlays/UIFieldViewPoint.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The main window over a harbour whose view points take their markers from the view-point
// marker pool: points 1 and 2 show theirs, 3 and 4 wait for decorations this save lacks.
class UILookAroundWindowTest : public MainScreenFixture {
 protected:
  // The overlay templates and the pool table are registered before the pool manager initializes,
  // and the harbour starts last because its view points take their markers from that pool.
  void SetUp() override {
    MainScreenFixture::SetUp();
    FieldTemplates::registerOverlays();
    Tamlib::GamePoolManager::setTablePools([] {
      return std::vector<PoolSettings::Pool>{{"UI/Field/" + std::string(ePool::UIFieldViewPoint), 4, -1, true}};
    });
    Tamlib::GamePoolManager::instance()->initialize();
    // Touch starts switched off so that a test can tell that opening the window turned it on.
    startHarbour().cameraController()->setActiveTouch(false);
    openMain();
  }
  void TearDown() override {
    // The table function is static and would otherwise outlast this fixture and reach the tests
    // that follow.
    Tamlib::GamePoolManager::setTablePools(nullptr);
    MainScreenFixture::TearDown();
  }

  // Clears the captures before the tap, so the sounds afterwards are those of the opening alone.
  // The result is null when the window did not open, hence the assertion in the tests before they
  // use it.
  UILookAroundWindow* openLookAround() {
    clearCaptures();
    EXPECT_TRUE(tapButton("MainLookAroundButton"));
    frames(20);
    return manager->getWindow<UILookAroundWindow>("UILookAroundWindow");
  }

  // The markers shown on the view-point canvas, by view point id.
  std::vector<UIFieldViewPoint*> markers() const {
    std::vector<UIFieldViewPoint*> shown;
    for (UIFieldViewPoint* marker : viewPointCanvas->gameObject()->getComponentsInChildren<UIFieldViewPoint>()) {
      // Tests the whole hierarchy, so a marker under a hidden parent does not count as shown even
      // if it is active itself.
      if (marker->gameObject()->activeInHierarchy()) shown.push_back(marker);
    }
    return shown;
  }
  // Taps the centre of the marker's rectangle on screen, so the touch has to reach it through the
  // canvas as a player's would. Only shown markers can be tapped; an id without one fails the
  // test.
  void tapMarker(int id) {
    for (UIFieldViewPoint* marker : markers()) {
      if (marker->id() != id) continue;
      tapAt(engine::EventSystem::screenRect(*marker->getComponent<engine::RectTransform>()).center());
      return;
    }
    ADD_FAILURE() << "no marker " << id;
  }

  float fieldAlpha() const { return fieldCanvas->getComponent<engine::CanvasGroup>()->alpha(); }
  ViewPointSystem& viewPoints() { return *startHarbour().viewPointSystem(); }
  CameraController& camera() { return *startHarbour().cameraController(); }
};

TEST_F(UILookAroundWindowTest, ItTurnsTouchOnFadesTheOverlaysOutAndShowsTheMarkersWithoutABackBlock) {
  UILookAroundWindow* window = openLookAround();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
  EXPECT_FALSE(window->backBlock()->gameObject()->activeSelf());
  EXPECT_TRUE(camera().isActiveTouch());
  EXPECT_EQ(fieldAlpha(), 0.0f);
  EXPECT_EQ(window->state(), UILookAroundWindow::eState::None);
  EXPECT_TRUE(shown("LookAroundFieldUIButton", "UILookAroundWindow"));
  EXPECT_EQ(markers().size(), 2u);
}

TEST_F(UILookAroundWindowTest, AtAViewPointTheFirstBackLeavesItAndTheSecondClosesTheWindow) {
  UILookAroundWindow* window = openLookAround();
  ASSERT_NE(window, nullptr);
  tapMarker(1);
  EXPECT_EQ(viewPoints().currentViewId(), 1);
  EXPECT_EQ(camera().cameraMode(), eCameraMode::ViewPointStart);
  EXPECT_EQ(window->state(), UILookAroundWindow::eState::ViewPoint);
  // At a view point the marker button and all markers disappear at once; leaving it brings both
  // back without reopening the window.
  EXPECT_FALSE(shown("LookAroundFieldUIButton", "UILookAroundWindow"));
  EXPECT_TRUE(markers().empty());
  frames(40);  // the blend to the view point

  pressBack();
  EXPECT_EQ(viewPoints().currentViewId(), 0);
  EXPECT_EQ(camera().cameraMode(), eCameraMode::ViewPointEnd);
  EXPECT_EQ(window->state(), UILookAroundWindow::eState::None);
  EXPECT_TRUE(shown("LookAroundFieldUIButton", "UILookAroundWindow"));
  EXPECT_EQ(markers().size(), 2u);
  frames(40);  // the blend back
  // The first back press must only have left the view point, so the window still has to be there
  // after the blend.
  ASSERT_TRUE(manager->existWindow("UILookAroundWindow"));
  EXPECT_EQ(camera().cameraMode(), eCameraMode::Game);

  clearCaptures();
  pressBack();
  frames(32);  // its closing fade, then the overlays' fade of half a second
  EXPECT_FALSE(manager->existWindow("UILookAroundWindow"));
  EXPECT_TRUE(markers().empty());
  EXPECT_EQ(fieldAlpha(), 1.0f) << "the overlays are back";
  EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
  // The captures were cleared before the closing press, so closing must put this one event on the
  // bus and nothing else.
  EXPECT_EQ(bus(), Lines{"SetActiveTouch(true)"});
}

// The mark and the markers change together: both are on after opening, off after one tap and on
// again after the second.
TEST_F(UILookAroundWindowTest, TheMarkerButtonSwitchesTheMarkersAndShowsItsForbidMarkWhileTheyAreOn) {
  UILookAroundWindow* window = openLookAround();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(shown("ForbidMark", "UILookAroundWindow"));
  ASSERT_TRUE(tapButton("LookAroundFieldUIButton"));
  EXPECT_FALSE(window->fieldUIsActivated());
  EXPECT_FALSE(shown("ForbidMark", "UILookAroundWindow"));
  EXPECT_TRUE(markers().empty());
  ASSERT_TRUE(tapButton("LookAroundFieldUIButton"));
  EXPECT_TRUE(shown("ForbidMark", "UILookAroundWindow"));
  EXPECT_EQ(markers().size(), 2u);
  // Closed with the markers switched on, so their absence afterwards is the work of closing and
  // not of the button.
  ASSERT_TRUE(tapButton("LookAroundBackButton"));
  frames(32);
  EXPECT_TRUE(markers().empty()) << "closing hides them";
}

}  // namespace
}  // namespace screens_test
