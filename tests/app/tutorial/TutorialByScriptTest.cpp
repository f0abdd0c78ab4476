#include <gtest/gtest.h>

#include <vector>

#include "app/player/HarbourScript.h"
#include "app/player/ScriptPlayer.h"
#include "app/startup/HarbourApp.h"
#include "app/tutorial/TutorialManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/screens/manager/GameUIManager.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

// The first run's whole tutorial chain as a player plays it, by taps on the screen (the
// dialogs anywhere, the lifted buttons by name) in the harbour's script language: the dock
// and the first spot, the first stall, the shop and its free box, the new manager's dialog,
// and, once the box window is confirmed away, the shop's close button.
constexpr const char* kFirstRunTaps = R"(wait 30
tap 540 960
wait 8
tap 540 960
wait 2
tap UIFieldDock
wait 2
tap 540 960
wait 2
tap DockCreateSpotButton
wait 2
tap MsgPairConfirmButton
wait 3
fast-forward 1
wait 3
tap 540 960
wait 2
tap UIFieldBuildComplete
wait 5
tap 540 960
wait 3
tap UIFieldDock
wait 2
tap DockCreateStallButton
wait 2
tap MsgPairConfirmButton
wait 3
fast-forward 1
wait 3
tap 540 960
wait 4
tap UIFieldBuildComplete
wait 5
tap 540 960
wait 3
tap MainShopButton
wait 4
tap 540 960
wait 3
tap ShopBoxAdsGachaButton1
wait 4
tap ManagerGachaOpenButton
wait 2
tap ManagerGachaInfoPanelButton
wait 4
tap 540 960
wait 3
tap ManagerGachaConfirmButton
wait 2
tap ShopCloseButton
wait 2
)";

class TutorialByScriptTest : public AppTest {};

TEST_F(TutorialByScriptTest, TheFirstRunsChainPlaysThroughByTapsToClosingTheShop) {
  HarbourApp app(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
  ScriptPlayer player(app, clock, ScriptPlayer::Options{});
  const HarbourScript script = HarbourScript::parse(kFirstRunTaps);
  ASSERT_EQ(script.error, "");
  app.start();
  for (const HarbourScript::Command& command : script.commands) {
    ASSERT_EQ(player.play(command), "") << "line " << command.line;
  }
  EXPECT_EQ(DBHelper::get<TutorialDB>()->tutorialIds(),
            (std::vector<int>{1, 2, 3, 4, 101, 102, 201, 301, 401, 402, 501, 601, 701, 801, 802, 901, 902, 1001, 1002}));
  EXPECT_FALSE(TutorialManager::instance()->isRunning());
  EXPECT_EQ(GameUIManager::instance()->windowCount(), 1);
  app.quit();
}

}  // namespace
}  // namespace app_test
