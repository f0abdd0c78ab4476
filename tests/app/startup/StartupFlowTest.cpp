#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/scenes/GameLoadSceneData.h"
#include "app/scenes/InitScene.h"
#include "app/scenes/PlaySceneHelper.h"
#include "engine/runtime/Application.h"
#include "engine/services/AppUpdateService.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/consent/ConsentService.h"
#include "engine/services/notifications/NotificationCenter.h"
#include "game/data/ads/GameAdsManager.h"
#include "engine/ui/Image.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/GameSceneManager.h"
#include "game/field/root/CoreGame.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

using Scenes = std::vector<std::string>;

const Scenes kFirstRun{"Start", "Init", "Cartoon", "Play", "CoreField_01"};
const Scenes kLaterRun{"Start", "Init", "Play", "CoreField_01"};

class StartupFlowTest : public AppTest {};

TEST_F(StartupFlowTest, AFirstRunGoesThroughTheOpeningToTheRunningHarbour) {
  start();
  auto entered = [this](const char* scene) {
    return [this, scene] {
      const Scenes names = scenes();
      return std::find(names.begin(), names.end(), scene) != names.end();
    };
  };
  ASSERT_TRUE(runUntil(entered("Cartoon")));
  const double cartoonAt = realTime();
  ASSERT_TRUE(runUntil(entered("Play")));
  // The logo's hide (1 s, then a 0.5 s fade), then the opening's 20 s cut scene.
  EXPECT_NEAR(realTime() - cartoonAt, 21.5, 4 * kFrame);
  ASSERT_TRUE(runUntilHarbour());
  frames(4);
  EXPECT_EQ(scenes(), kFirstRun);
  EXPECT_EQ(log->count(engine::LogType::Error), 0u) << log->text();
  EXPECT_EQ(log->count(engine::LogType::Warning), 0u) << log->text();
  GameManager* game = GameManager::instance();
  EXPECT_EQ(game->mode(), GameManager::eMode::Core);
  ASSERT_NE(CoreGame::current(), nullptr);
  EXPECT_EQ(Tamlib::GamePoolManager::instance()->getPoolPopCount("UIFieldDock"), 1)
      << "the harbour started once: one dock overlay";
  EXPECT_FALSE(GameUILoadingManager::instance()->contains(std::string(eUILoading::UILoadingLogo)));
  EXPECT_EQ(GameUILoadingManager::instance()->loadingCount(), 0);
  EXPECT_TRUE(DBHelper::get<UserDB>()->isShoweddCartoon());
  // The harbour's overlays float on the play scene's field canvas.
  ASSERT_NE(PlaySceneHelper::getFieldCanvas(), nullptr);
  EXPECT_EQ(FieldScreens::current().fieldCanvas(), PlaySceneHelper::getFieldCanvas());
  EXPECT_NE(PlaySceneHelper::getVeiwPointCanvas(), nullptr);
  EXPECT_EQ(recordsOnDisk()["User"]["isShoweddCartoon"], true) << "saved at once";
  // The platform services the start-up reaches: the notification channel, consent, ads.
  ASSERT_EQ(engine::NotificationCenter::channels().size(), 1u);
  EXPECT_EQ(engine::NotificationCenter::channels()[0].id, "channel_01");
  const std::vector<std::string> consent = engine::ConsentService::calls();
  EXPECT_NE(std::find(consent.begin(), consent.end(), "requestConsentInfoUpdate"), consent.end());
  EXPECT_TRUE(GameAdsManager::instance()->initialized());
}

// The platforms are slow to answer, so the bar rests on each step's value: the update check
// and consent do not answer (10 s each), the ads start in 2 s.
TEST_F(StartupFlowTest, TheLogoBarMovesThroughTheStepValues) {
  start();
  engine::AppUpdateService::setScript(engine::AppUpdateService::Script::Never);
  engine::ConsentScript consent;
  consent.update = engine::ConsentScript::Update::Silent;
  engine::ConsentService::setScript(consent);
  engine::AdStartupScript ads;
  ads.seconds = 2.0;
  engine::AdService::setStartupScript(ads);
  std::vector<float> rests;
  float last = -1.0f;
  int same = 0;
  ASSERT_TRUE(runUntil([&] {
    auto* init = GameSceneManager::instance()->getCurrentScene<InitScene>();
    UILoadingLogo* logo = init ? init->uiLoading() : nullptr;
    if (logo) {
      float fill = logo->transform()->find("Content/ProgressBack/Progress")->gameObject()
                       ->getComponent<engine::Image>()->fillAmount();
      same = fill == last ? same + 1 : 0;
      if (same == 2 && (rests.empty() || rests.back() != fill)) rests.push_back(fill);
      last = fill;
    }
    return GameSceneManager::instance()->isCurrentScene(eScene::Cartoon);
  }));
  // 0.7 and 0.9 are set in one frame: the records load without waiting.
  EXPECT_EQ(rests, (std::vector<float>{0.0f, 0.2f, 0.3f, 0.9f, 1.0f}));
}

// The cartoon scene entered without the logo screen (nothing else would end the wait for it)
// plays the opening at once and goes on to "Play".
TEST_F(StartupFlowTest, TheCartoonSceneWithoutTheLogoScreenPlaysTheOpeningAtOnce) {
  start();
  // In place of "Start", before any frame: no start-up and no logo screen.
  auto data = std::make_shared<GameLoadSceneData>();
  data->isUnloadUnusedAssets = false;
  GameSceneManager::instance()->loadScene(std::string(eScene::Cartoon), data);
  ASSERT_TRUE(runUntil([this] {
    const Scenes names = scenes();
    return std::find(names.begin(), names.end(), "Cartoon") != names.end();
  }));
  const double cartoonAt = realTime();
  ASSERT_TRUE(runUntil([this] { return scenes().back() == "Play"; }));
  EXPECT_NEAR(realTime() - cartoonAt, 20.0, 4 * kFrame) << "the cut scene only, no logo hide";
}

struct CartoonCase {
  const char* name;
  bool debugMode;
  bool skipCartoon;
  bool shownBefore;
  Scenes scenes;
};

TEST_F(StartupFlowTest, TheOpeningPlaysOnlyOnAFirstRunUnlessDebugSkipsIt) {
  const CartoonCase cases[] = {
      {"a first run", false, false, false, kFirstRun},
      {"a later run", false, false, true, kLaterRun},
      {"a first run in debug mode with skipCartoon", true, true, false, kLaterRun},
      {"skipCartoon outside debug mode", false, true, false, kFirstRun},
      {"debug mode without skipCartoon", true, false, false, kFirstRun},
  };
  for (const CartoonCase& c : cases) {
    SCOPED_TRACE(c.name);
    emptyDataFolder();
    setDebugSettings({{"m_isDebugMode", false}, {"m_skipCartoon", false}});
    if (c.shownBefore) {
      start();
      ASSERT_TRUE(runUntilHarbour());
      quit();
    }
    setDebugSettings({{"m_isDebugMode", c.debugMode}, {"m_skipCartoon", c.skipCartoon}});
    start();
    ASSERT_TRUE(runUntilHarbour());
    EXPECT_EQ(scenes(), c.scenes);
    quit();
  }
}

}  // namespace
}  // namespace app_test
