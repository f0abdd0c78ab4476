/*
 * Sends a save and then a load through the screens' static cloud calls and checks that the same
 * bytes come back. The fixture signs an account in, initializes the social manager and has the app
 * install its hooks, in that order. Results arrive by callback while frames run, not from the call
 * itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/platform/GameSocialManager.h"
#include "app/startup/AppInstall.h"
#include "engine/services/social/SavedGames.h"
#include "game/screens/manager/GameScreenServices.h"
#include "tests/app/platform/PlatformFixture.h"

namespace platform_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The settings window's cloud requests, as the app installs them, reach the game's social
// manager and its saved game.
class ScreenCloudHookTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    engine::SavedGames::setAccount(engine::SavedGamesAccount{"A1", "Player", "https://pictures.example/a1.png"});
    GameSocialManager::instance()->initialize();
    AppInstall::installPorts();
  }
  void TearDown() override {
    // The hooks live in a shared object, so they are emptied to keep later tests from calling into
    // this setup.
    GameScreenServices& services = GameScreenServices::current();
    services.saveData = nullptr;
    services.loadData = nullptr;
    services.loadLoadDataScene = nullptr;
    PlatformTest::TearDown();
  }
};

TEST_F(ScreenCloudHookTest, TheScreensSaveAndLoadThroughTheSocialManager) {
  std::vector<eSocialResult> saves;
  GameScreenServices::saveCloudData([&saves](eSocialResult result) { saves.push_back(result); }, Bytes{7, 8, 9});
  // Collecting results in a vector shows a missing callback as well as a repeated one.
  frames(6);
  EXPECT_EQ(saves, std::vector<eSocialResult>{eSocialResult::Success});

  std::vector<std::pair<eSocialResult, Bytes>> loads;
  GameScreenServices::loadCloudData(
      [&loads](eSocialResult result, Bytes bytes) { loads.emplace_back(result, std::move(bytes)); });
  frames(6);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads.front().first, eSocialResult::Success);
  EXPECT_EQ(loads.front().second, (Bytes{7, 8, 9}));
}

}  // namespace
}  // namespace platform_test
