/*
 * Checks three services through their public calls: the pipeline values that QualityManager sets,
 * the harbour that GameManager holds, and the gate in front of the AnalyticsHelper sender. The
 * first two run inside a RuntimeScope. The analytics test swaps in a sender of its own and has to
 * remove it again.
 */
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
  // Shadows are turned off through a distance of 0 and antialiasing through a single sample.
  // Turning them on again below gives 80 and 2.
  EXPECT_EQ(quality->pipelineAsset().shadowDistance, 0.0f);
  EXPECT_EQ(quality->pipelineAsset().msaaSampleCount, 1);
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.5f);

  quality->setActiveShadow(true);
  quality->setActiveAntialias(true);
  quality->setResolution(eResolution::Midium);
  EXPECT_EQ(quality->pipelineAsset().shadowDistance, 80.0f);
  EXPECT_EQ(quality->pipelineAsset().msaaSampleCount, 2);
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.65f);

  // A value outside the named resolutions is ignored: 7 neither throws nor changes the scale,
  // which stays at the 0.65 set for Midium.
  quality->setResolution(static_cast<eResolution>(7));
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.65f);
  quality->setResolution(eResolution::High);
  EXPECT_EQ(quality->pipelineAsset().renderScale, 0.75f);
}

// A harbour that is no component, which shows that setCoreGame needs just the interface. Its fixed
// 1234 proves that the call reached this very object.
class FixedProfit final : public ICoreGame {
 public:
  void initialize() override {}
  void Dispose() override {}
  BigInteger getTotalProfitPerMinute() const override { return BigInteger(1234); }
};

TEST(GameManagerTest, HoldsTheRunningHarbourOnly) {
  engine::RuntimeScope runtime;
  EXPECT_EQ(GameManager::instance()->coreGame(), nullptr);
  FixedProfit harbour;
  GameManager::instance()->setCoreGame(&harbour);
  EXPECT_EQ(GameManager::instance()->coreGame()->getTotalProfitPerMinute(), 1234);
  // The manager holds a plain pointer to a local object, so it is cleared before that object goes
  // out of scope.
  GameManager::instance()->setCoreGame(nullptr);
  EXPECT_EQ(GameManager::instance()->coreGame(), nullptr);
}

TEST(AnalyticsHelperTest, SendsOnlyAfterASuccessfulStart) {
  engine::Resources::setAssetsRoot(testing_support::fixturesDir());
  std::vector<std::string> sent;
  // The arguments are views, so the lambda copies them into strings that outlast the call. It
  // refers to the local list, which is why the sender is removed at the end of the test.
  AnalyticsHelper::setSender([&sent](std::string_view name, std::string_view parameter,
                                     std::string_view value) {
    sent.push_back(std::string(name) + "|" + std::string(parameter) + "|" + std::string(value));
  });
  AnalyticsHelper::setInitialized(false);
  AnalyticsHelper::logEvent("Village_1", "Stall_Upgrade", "Stall_Id_1_product_Lv10");
  EXPECT_TRUE(sent.empty());

  AnalyticsHelper::setInitialized(true);  // the fixture's debug mode is off
  // The same event as before, yet the list ends with one entry: what is logged before the start is
  // dropped, not sent later.
  AnalyticsHelper::logEvent("Village_1", "Stall_Upgrade", "Stall_Id_1_product_Lv10");
  EXPECT_EQ(sent, std::vector<std::string>{"Village_1|Stall_Upgrade|Stall_Id_1_product_Lv10"});

  AnalyticsHelper::setInitialized(false);
  AnalyticsHelper::setSender(nullptr);
}

}  // namespace
