#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/services/GameManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/services/QualityManager.h"
#include "tests/support/TempDir.h"

namespace {

TEST(QualityManagerTest, SettersChangeThePipelineFromTheStart) {
  engine::RuntimeScope runtime;
  QualityManager* quality = QualityManager::instance();
  ASSERT_NE(quality, nullptr);

  quality->setActiveShadow(false);
  quality->setActiveAntialias(false);
  quality->setResolution(eResolution::Low);
  EXPECT_EQ(quality->pipelineAsset().shadowDistance, 0.0f);
  EXPECT_EQ(quality->pipelineAsset().msaaSampleCount, 1);
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.5f);

  quality->setActiveShadow(true);
  quality->setActiveAntialias(true);
  quality->setResolution(eResolution::Midium);
  EXPECT_EQ(quality->pipelineAsset().shadowDistance, 80.0f);
  EXPECT_EQ(quality->pipelineAsset().msaaSampleCount, 2);
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.65f);

  quality->setResolution(static_cast<eResolution>(7));
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.65f);
  quality->setResolution(eResolution::High);
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.75f);
}

class FixedProfit final : public ICoreGame {
 public:
  BigInteger getTotalProfitPerMinute() const override { return BigInteger(1234); }
};

TEST(GameManagerTest, HoldsTheRunningHarbourOnly) {
  engine::RuntimeScope runtime;
  EXPECT_EQ(GameManager::instance()->coreGame(), nullptr);
  FixedProfit harbour;
  GameManager::instance()->setCoreGame(&harbour);
  EXPECT_EQ(GameManager::instance()->coreGame()->getTotalProfitPerMinute(), 1234);
  GameManager::instance()->setCoreGame(nullptr);
  EXPECT_EQ(GameManager::instance()->coreGame(), nullptr);
}

<<<<<<< HEAD
=======
// Ad placements of the fixture AdsSystem table on a device without an ad network.
TEST(GameAdsManagerTest, AnswersAsADeviceWithoutAds) {
  engine::RuntimeScope runtime;
  engine::Resources::setAssetsRoot(testing_support::fixturesDir());
  GameTableManager* tables = GameTableManager::instance();
  if (!tables->isRegistered(eTable::AdsSystem)) {
    tables->Tamlib::TableManager<GameTableManager>::load<AdsSystemTable>(
        static_cast<int>(eTable::AdsSystem), GameTableManager::assetPath(eTable::AdsSystem), "", "");
  }
  GameAdsManager* ads = GameAdsManager::instance();
  auto answer = [ads](eAdsSystem placement) {
    std::vector<bool> answers;
    ads->showAds(placement, [&answers](bool watched) { answers.push_back(watched); });
    return answers;  // the answer comes before showAds returns
  };

  ads->setNoAds(false);
  EXPECT_EQ(answer(eAdsSystem::Interstitial), std::vector<bool>{false});
  EXPECT_EQ(answer(eAdsSystem::ProfitBoost), std::vector<bool>{false});
  ads->setNoAds(true);
  EXPECT_EQ(answer(eAdsSystem::Interstitial), std::vector<bool>{true});  // waived by no-ads
  EXPECT_EQ(answer(eAdsSystem::ProfitBoost), std::vector<bool>{false});
  EXPECT_EQ(answer(eAdsSystem::None), std::vector<bool>{false});  // no such placement
  ads->showAds(eAdsSystem::Interstitial, nullptr);                // no callback, no crash
}

// The callers' tests script the answer: at once, or in the manager's next frame, in place of
// the placement rules, with the placements asked for listed.
TEST(GameAdsManagerTest, AScriptedAnswerComesAtOnceOrInTheNextFrame) {
  engine::RuntimeScope runtime;
  GameAdsManager* ads = GameAdsManager::instance();
  std::vector<bool> answers;
  auto record = [&answers](bool watched) { answers.push_back(watched); };

  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{true, false});
  ads->showAds(eAdsSystem::ProfitBoost, record);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "watched, though this device shows no ads";

  answers.clear();
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{false, true});
  engine::Runtime::step(1.0f / 32.0f);
  ads->showAds(eAdsSystem::HeartCollectAll, record);
  ads->showAds(eAdsSystem::Interstitial, nullptr);
  EXPECT_TRUE(answers.empty());
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(GameAdsManager::testRequests(), (std::vector<int>{11, 13}));

  GameAdsManager::setTestAnswer(std::nullopt);
  EXPECT_TRUE(GameAdsManager::testRequests().empty());
}

>>>>>>> 2f5aabc (Main screen benchmark: a steady frame with the offer's countdown running beside a frame with no window; formatting)
TEST(AnalyticsHelperTest, SendsOnlyAfterASuccessfulStart) {
  engine::Resources::setAssetsRoot(testing_support::fixturesDir());
  std::vector<std::string> sent;
  AnalyticsHelper::setSender([&sent](std::string_view name, std::string_view parameter, std::string_view value) {
    sent.push_back(std::string(name) + "|" + std::string(parameter) + "|" + std::string(value));
  });
  AnalyticsHelper::setInitialized(false);
  AnalyticsHelper::logEvent("Village_1", "Stall_Upgrade", "Stall_Id_1_product_Lv10");
  EXPECT_TRUE(sent.empty());

  AnalyticsHelper::setInitialized(true);  // the fixture's debug mode is off
  AnalyticsHelper::logEvent("Village_1", "Stall_Upgrade", "Stall_Id_1_product_Lv10");
  EXPECT_EQ(sent, std::vector<std::string>{"Village_1|Stall_Upgrade|Stall_Id_1_product_Lv10"});

  AnalyticsHelper::setInitialized(false);
  AnalyticsHelper::setSender(nullptr);
}

}  // namespace
