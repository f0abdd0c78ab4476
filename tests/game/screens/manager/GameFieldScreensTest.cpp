/*
 * Checks that GameFieldScreens, the object the field code calls for its screens, passes those
 * calls on to the window manager. The first three tests run on ScreenFixture, whose manager and
 * canvases give the expected answers, so each call on screens is compared with what the fixture
 * holds. The last test runs without that fixture and expects empty answers instead of a manager
 * made on demand.
 */
#include "game/screens/manager/GameFieldScreens.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/ports/FieldNotifyMark.h"
#include "game/screens/content/UIBuildSkipWindow.h"
#include "game/screens/main/UIMainWindow.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/widgets/UIDockNotifyMark.h"
#include "game/screens/widgets/UIFishingSpotNotifyMark.h"
#include "game/screens/widgets/UIStallNotifyMark.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

class GameFieldScreensTest : public ScreenFixture {
 protected:
  GameFieldScreens screens;
};

TEST_F(GameFieldScreensTest, TheHarbourOpensTheMainWindowAndReadsTheWindowManagerThroughIt) {
  screens.openMainWindow();
  // A window fade lasts 6.4 frames, so 8 frames put the opening behind us before the window is
  // read.
  frames(8);
  auto* main = manager->getWindow<UIMainWindow>("UIMainWindow");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->navigationName(), "Main");
  // The main window opens without its back block, unlike the build-skip window below.
  EXPECT_FALSE(main->backBlock()->gameObject()->activeSelf());
  EXPECT_TRUE(screens.existWindow("UIMainWindow"));
  EXPECT_FALSE(screens.existWindow("UIShopWindow"));
  EXPECT_EQ(screens.windowCount(), 1);
  EXPECT_EQ(screens.rootCanvas(), rootCanvas.get());
  EXPECT_EQ(screens.fieldCanvas(), fieldCanvas.get());
  EXPECT_EQ(screens.viewPointCanvas(), viewPointCanvas.get());

  screens.hideMainUIs(true);
  // With true the change is immediate, so the alpha can be compared exactly without stepping a
  // frame.
  EXPECT_EQ(rootCanvas->getComponent<engine::CanvasGroup>()->alpha(), 0.0f);
  screens.showFieldUIs(true);
  EXPECT_EQ(fieldCanvas->getComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  screens.setActiveScreenBlock(true);
  EXPECT_TRUE(screenBlock->blocksRaycasts());
}

TEST_F(GameFieldScreensTest, TheBuildOverlayOpensTheBuildSkipWindowOfItsBuilding) {
  // The spot's build is started first, so the window opens for a building that has a schedule.
  spot(101).startBuildSchedule();
  screens.openBuildSkipWindow(eFieldContent::FishingSpot, 101);
  frames(8);
  auto* window = manager->getWindow<UIBuildSkipWindow>("UIBuildSkipWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->backBlock()->gameObject()->activeSelf());
}

TEST_F(GameFieldScreensTest, EachFieldMarkKindGetsItsNotifyMark) {
  engine::GameObject* host = engine::GameObject::create("Host", fieldCanvas->transform());
  // The cast gives null both for a missing mark and for one of another class, so one check covers
  // both.
  EXPECT_NE(dynamic_cast<UIDockNotifyMark*>(screens.attachNotifyMark(*host, eFieldMark::Dock)), nullptr);
  EXPECT_NE(dynamic_cast<UIStallNotifyMark*>(screens.attachNotifyMark(*host, eFieldMark::Stall)), nullptr);
  auto* spot = dynamic_cast<UIFishingSpotNotifyMark*>(screens.attachNotifyMark(*host, eFieldMark::FishingSpot));
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->eventType(), eUINotifyMarkEvent::FishingSpot);
}

TEST(GameFieldScreensWithoutManagerTest, WithoutTheWindowManagerItAnswersAsAGameWithoutScreens) {
  // Only the engine runtime exists here; the scope has to outlive the calls on screens below.
  engine::RuntimeScope scope;
  GameFieldScreens screens;
  screens.openMainWindow();
  screens.showMainUIs(true);
  EXPECT_FALSE(screens.existWindow("UIMainWindow"));
  EXPECT_EQ(screens.windowCount(), 0);
  EXPECT_EQ(screens.rootCanvas(), nullptr);
  // Checked last, so it covers the opening, the showing and the queries above.
  EXPECT_FALSE(GameUIManager::isInstantiated()) << "asking made no manager";
}

}  // namespace
}  // namespace screens_test
