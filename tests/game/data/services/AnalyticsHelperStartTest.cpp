/*
 * Starts AnalyticsHelper with a chosen answer from the dependency check, logs events and reads
 * back the file that the local service writes, so the path from logEvent to disk runs as a whole.
 * The fixture points the engine at a temporary data folder, start() carries one initialization
 * through to its end, and sent() turns the file into strings that can be compared. The initialized
 * flag, the sender, the debug mode and the data folder are all reached through static calls, so
 * the fixture puts them back after each test. A separate table test pins the exact text of the
 * event constants.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/analytics/RemoteConfig.h"
#include "game/data/services/AnalyticsEvent.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/settings/DebugSettings.h"
#include "tests/support/TempDir.h"

namespace {

// The analytics start-up on the local service, read back from Analytics.jsonl.
class AnalyticsStartTest : public ::testing::Test {
 protected:
  // The folders have to be in place before a test starts analytics. The initialized flag is
  // cleared here as well as in TearDown, because tests outside this fixture set the same static
  // flag.
  void SetUp() override {
    engine::Resources::setAssetsRoot(testing_support::fixturesDir());
    engine::DataFolder::setPath(m_dir.path());
    AnalyticsHelper::setInitialized(false);
  }
  // Waits first, so that service work still under way does not meet a cleared flag or a dropped
  // data folder. The folder itself is a fixture member and is removed only after this method has
  // returned.
  void TearDown() override {
    engine::Analytics::waitIdle();
    AnalyticsHelper::setInitialized(false);
    AnalyticsHelper::setSender(nullptr);
    setDebugMode(false);
    engine::DataFolder::setPath(std::nullopt);
  }

  // Reads a one-field JSON object into the live DebugSettings instance. The next logEvent call
  // sees the change without a new start of analytics.
  static void setDebugMode(bool on) {
    engine::json::read(engine::json::Value{{"m_isDebugMode", on}}, *DebugSettings::instance(), engine::json::KeyMode::Lenient);
  }
  // Starts analytics and waits until the service has given every answer; whether the
  // completion ran.
  bool start(engine::DependencyAnswer answer) {
    // Chosen before initialize, so that the answer is in place when the start-up asks for it.
    engine::Analytics::setDependencyAnswer(answer);
    // Being atomic, the counter allows the completion to run on another thread. The lambda holds
    // it by reference, so the service has to be idle before this function returns.
    std::atomic<int> completions{0};
    AnalyticsHelper::initialize([&completions] { ++completions; });
    engine::Analytics::waitIdle();
    // Zero is a valid outcome, as when the check never answers. Two would mean that one start-up
    // was reported twice, and the return value would then be false too.
    EXPECT_LE(completions.load(), 1);
    return completions.load() == 1;
  }
  // Turns each line, one JSON event, into name|parameter|value. A missing parameter or value
  // leaves its place empty, so an event with a name alone becomes "Opened||". Without a file the
  // first getline fails and the list is empty, which is how the tests see that nothing was sent.
  std::vector<std::string> sent() const {
    std::vector<std::string> events;
    std::ifstream in(m_dir.path() / "Analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      // A string value is taken as it is, because dump() would put quotation marks around it.
      // Other values go through dump(), so the number 7 becomes "7".
      events.push_back(event["name"].get<std::string>() + "|" + event.value("parameter", "") + "|" +
                       (event.contains("value") ? (event["value"].is_string() ? event["value"].get<std::string>()
                                                                               : event["value"].dump())
                                                : ""));
    }
    return events;
  }

  // Declared before m_dir, so the runtime is built first and is still there when the folder is
  // destroyed.
  engine::RuntimeScope m_runtime;
  testing_support::TempDir m_dir;
};

// Takes one process through three states: start-up unanswered, start-up done, and debug mode on.
// Events get through in the second state only.
TEST_F(AnalyticsStartTest, EventsWaitForTheStartUpAndStayOutOfDebugMode) {
  EXPECT_FALSE(start(engine::DependencyAnswer::Never));  // the check has not answered yet
  AnalyticsHelper::logEvent("Deco", "Deco_Buy", "Deco_Id_1");
  EXPECT_TRUE(sent().empty());

  // A second start is accepted after the unanswered one. The event logged in between was dropped
  // and not queued, since Deco_Id_1 does not turn up in the final list.
  ASSERT_TRUE(start(engine::DependencyAnswer::Available));
  EXPECT_TRUE(AnalyticsHelper::initialized());
  AnalyticsHelper::logEvent("Deco", "Deco_Buy", "Deco_Id_2");
  AnalyticsHelper::logEvent("Score", "points", std::int32_t{7});
  AnalyticsHelper::logEvent("Opened");
  setDebugMode(true);
  AnalyticsHelper::logEvent("Deco", "Deco_Buy", "Deco_Id_3");
  AnalyticsHelper::logEvent("Score", "points", 1.5);
  // The comparison covers order and number as well as text. Deco_Id_3 and the score of 1.5 are
  // absent because debug mode was already on when they were logged.
  EXPECT_EQ(sent(), (std::vector<std::string>{"Deco|Deco_Buy|Deco_Id_2", "Score|points|7", "Opened||"}));
}

// The completion comes also when the service is unavailable (the start scene goes on), and
// the gate stays shut.
TEST_F(AnalyticsStartTest, AnUnavailableServiceStillCompletes) {
  // True here says only that the completion ran. Whether analytics may send is a separate
  // question, answered by initialized().
  EXPECT_TRUE(start(engine::DependencyAnswer::Unavailable));
  EXPECT_FALSE(AnalyticsHelper::initialized());
  AnalyticsHelper::logEvent("Deco", "Deco_Buy", "Deco_Id_1");
  EXPECT_TRUE(sent().empty());
}

TEST_F(AnalyticsStartTest, TheRemoteConfigurationIsFetchedAndActivated) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before the start-up looks for it.
  std::ofstream(m_dir.path() / "RemoteConfig.json") << R"({"offer": "on"})";
  ASSERT_TRUE(start(engine::DependencyAnswer::Available));
  EXPECT_EQ(engine::RemoteConfig::info().lastFetchStatus, engine::LastFetchStatus::Success);
  // The status above speaks for the fetch alone. A readable value shows that the fetched set was
  // activated too.
  EXPECT_EQ(engine::RemoteConfig::getValue("offer"), "on");
}

// Holds each constant against the text that reaches the reports. The match is exact, down to
// letter case, so renaming a member is harmless while changing its text is not. Constants with {0}
// or {1} are templates that still need numbers; the others are complete names.
TEST(AnalyticsEventTest, ConstantsReadAsTheReportsHoldThem) {
  using E = AnalyticsEvent;
  // Both members are views that own no text. The expected side points at string literals, which
  // live as long as the program.
  struct Case {
    std::string_view constant;
    std::string_view text;
  };
  const Case cases[] = {
      {E::VillageEvent::Village_, "Village_{0}"},
      {E::VillageEvent::StallBuyParam::Stall_Buy, "Stall_Buy"},
      {E::VillageEvent::StallBuyParam::Value::StallId_, "Stall_Id_{0}"},
      {E::VillageEvent::FishingSpotBuyParam::FishingSpot_Buy, "FishingSpot_Buy"},
      {E::VillageEvent::FishingSpotBuyParam::Value::FishingSpot_Id_, "FishingSpot_Id_{0}"},
      {E::VillageEvent::StallUpgradeParam::Stall_Upgrade, "Stall_Upgrade"},
      {E::VillageEvent::StallUpgradeParam::Value::Stall_Id_Product_Lv_, "Stall_Id_{0}_product_Lv{1}"},
      {E::VillageEvent::StallUpgradeParam::Value::Stall_Id_Process_Lv_, "Stall_Id_{0}_process_Lv{1}"},
      {E::VillageEvent::StallUpgradeParam::Value::Delivery_Id_Transport_Lv_, "Stall_Id_{0}_transport_Lv{1}"},
      {E::VillageEvent::StallUpgradeParam::Value::Delivery_Id_Speed_Lv_, "Stall_Id_{0}_speed_Lv{1}"},
      {E::VillageEvent::StallUpgradeParam::Value::Delivery_Id_Time_Lv_, "Stall_Id_{0}_time_Lv{1}"},
      {E::VillageEvent::FishingSpotUpgradeParam::FishingSpot_Upgrade, "FishingSpot_Upgrade"},
      {E::VillageEvent::FishingSpotUpgradeParam::Value::FisihingSpot_Id_Catches_Lv_, "FishingSpot_Id_{0}_Catches_Lv{1}"},
      {E::VillageEvent::FishingSpotUpgradeParam::Value::FisihingSpot_Id_Speed_Lv_, "FishingSpot_Id_{0}_Speed_Lv{1}"},
      {E::VillageEvent::FishingSpotUpgradeParam::Value::FisihingSpot_Id_Process_Lv_, "FishingSpot_Id_{0}_Process_Lv{1}"},
      {E::VillageEvent::FishingSpotUpgradeParam::Value::FishingSpot_Id_Angler_Level_, "FisinhSpot_Id_{0}_Angler_{1}"},
      {E::AdsSystemEvent::AdsSystem, "AdsSystem"},
      {E::AdsSystemEvent::AdCommonParam::Ad_Common, "AD_Common"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdOfflineReward, "AD_Offline_Reward"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdManagerBox, "AD_ManagerBox"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdGoldBooster, "AD_Gold_X2_Booster"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdFishingSpot, "AD_Fishing_Spot"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdTransport, "AD_Fishing_Spot"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdCar, "AD_Car"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdGold, "AD_X10Gold"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdCarGold, "AD_X5Gold"},
      {E::AdsSystemEvent::AdCommonParam::Value::AdCarGem, "AD_10Gem"},
      {E::AdsSystemEvent::AdBuildStallParam::Ad_Build_Stall, "AD_Build_Stall"},
      {E::AdsSystemEvent::AdBuildStallParam::Value::Stall_Id_, "Stall_Id_{0}"},
      {E::AdsSystemEvent::AdBuildFishingSpotParam::Ad_Build_FishingSpot, "AD_Build_FishingSpot"},
      {E::AdsSystemEvent::AdBuildFishingSpotParam::Value::FishingSpot_Id_, "FishingSpot_Id_{0}"},
      {E::AdsSystemEvent::AdBuildDecoParam::Ad_Build_Deco, "AD_Build_Deco"},
      {E::AdsSystemEvent::AdBuildDecoParam::Value::Deco_Id_, "Deco_Id_{0}"},
      {E::BuildSkipGemEvent::BuildSkipGem, "Build_Skip_Gem"},
      {E::BuildSkipGemEvent::StallParam::Stall, "Stall"},
      {E::BuildSkipGemEvent::StallParam::Value::Stall_Id_, "Stall_Id_{0}"},
      {E::BuildSkipGemEvent::FishingSpotParam::FishingSpot, "FishingSpot"},
      {E::BuildSkipGemEvent::FishingSpotParam::Value::FishingSpot_Id_, "FishingSpot_Id_{0}"},
      {E::BuildSkipGemEvent::DecoParam::Deco, "Deco"},
      {E::BuildSkipGemEvent::DecoParam::Value::Deco_Id_, "Deco_Id_{0}"},
      {E::DecoEvent::Deco, "Deco"},
      {E::DecoEvent::DecoBuyParam::DecoBuy, "Deco_Buy"},
      {E::DecoEvent::DecoBuyParam::Value::Deco_Id_, "Deco_Id_{0}"},
      {E::ShopBuyEvent::ShopBuy, "Shop_Buy"},
      {E::ShopBuyEvent::GoodsParam::Goods, "Goods"},
      {E::ShopBuyEvent::GoodsParam::Value::Goods_Id_, "Goods_Id_{0}"},
      {E::ManagerCardCountEvent::ManagerCardCount, "Manager_Card_Count"},
      {E::ManagerCardCountEvent::FishingSpotParam::FishingSpot, "Manager_FishingSpot"},
      {E::ManagerCardCountEvent::FishingStallParam::Stall, "Manager_Stall"},
      {E::ManagerCardCountEvent::DeliveryParam::Delivery, "Manager_Delivery"},
      {E::ManagerCardCountEvent::DeliveryParam::Value::Manager_Id_, "Manager_Id_{0}"},
      {E::ManagerCardLevelEvent::ManagerCardLevel, "Manager_Card_Lv"},
      {E::ManagerCardLevelEvent::CardLevel_2_Param::CardLevel_2, "Manager_Card_Lv2"},
      {E::ManagerCardLevelEvent::CardLevel_10_Param::CardLevel_10, "Manager_Card_Lv10"},
      {E::ManagerCardLevelEvent::CardLevel_20_Param::CardLevel_20, "Manager_Card_Lv20"},
      {E::ManagerCardLevelEvent::CardLevel_30_Param::CardLevel_30, "Manager_Card_Lv30"},
      {E::ManagerCardLevelEvent::CardLevel_30_Param::Value::Manager_Id_, "Manager_Id_{0}"},
      {E::AttendanceRewardEvent::AttendanceReward, "Attendance_Reward"},
      {E::AttendanceRewardEvent::AttendanceParam::Attendance, "Attendance"},
      {E::AttendanceRewardEvent::AttendanceParam::Value::Attendance_Id_, "Attendance_id_{0}"},
  };
  // The trace names the row in a failure message, and EXPECT lets the loop go on, so a single run
  // shows every row that differs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.constant, c.text);
  }
  // Shows that the placeholders work with engine::format and are filled by position: 2 goes to {0}
  // and 3 to {1}.
  EXPECT_EQ(engine::format(E::VillageEvent::FishingSpotUpgradeParam::Value::FishingSpot_Id_Angler_Level_, 2, 3),
            "FisinhSpot_Id_2_Angler_3");
}

}  // namespace
