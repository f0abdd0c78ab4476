#include <gtest/gtest.h>

#include <string>

#include "app/player/HarbourScript.h"
#include "app/player/ScriptPlayer.h"
#include "app/startup/HarbourApp.h"
#include "engine/base/DateTime.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "tests/app/AppFixture.h"
#include "tests/app/player/PlayScripts.h"

namespace app_test {
namespace {

class PlaythroughTest : public AppTest {
 protected:
  std::string play(const char* text) {
    HarbourApp app(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
    ScriptPlayer player(app, clock, ScriptPlayer::Options{});
    const HarbourScript script = HarbourScript::parse(text);
    EXPECT_EQ(script.error, "");
    m_logMark = log->entries().size();
    return player.run(script);
  }
  bool enteredScene(const std::string& name) const {
    const std::vector<engine::LogEntry> entries = log->entries();
    for (std::size_t i = m_logMark; i < entries.size(); ++i) {
      if (entries[i].message == "Harbour: scene " + name) return true;
    }
    return false;
  }
  static const engine::json::Value& entry(const engine::json::Value& record, const char* member, const char* id) {
    return record.at(member).at(id);
  }

  std::size_t m_logMark = 0;
};

TEST_F(PlaythroughTest, AFirstStartPlayedThroughTheScreenAndAReturnTwoHoursLater) {
  ASSERT_EQ(play(FirstPlay), "");
  EXPECT_TRUE(enteredScene("Cartoon"));
  // The device clock was never set: the game's time is the clock's.
  const std::int64_t quitTicks = clock.wallTicks();

  // Every record decodes and holds what the play did.
  std::map<std::string, engine::json::Value> records = recordsOnDisk();
  ASSERT_EQ(records.size(), 18u);
  for (const auto& [name, record] : records) EXPECT_TRUE(record.is_object()) << name;
  const engine::json::Value& play = entry(records["CorePlay"], "playDatas", "1");
  const BigInteger gold(play.at("gold").get<std::string>());
  // 500 to start, 150 for the spot and 300 for the stall, two quest rewards, the sales.
  EXPECT_GT(gold, BigInteger(1250));
  EXPECT_EQ(play.at("curPrestigeId"), 1);
  EXPECT_EQ(records["Prestige"].at("prestigeIds"), engine::json::Value::array({1}));
  const engine::json::Value& spot = entry(records["FishingSpot"], "datas", "1");
  const engine::json::Value& stall = entry(records["Stall"], "datas", "1");
  const engine::json::Value& delivery = entry(records["Delivery"], "datas", "1");
  EXPECT_EQ(spot.at("activated"), true);
  EXPECT_EQ(stall.at("activated"), true);
  EXPECT_EQ(delivery.at("activated"), true);
  // The held upgrade buttons bought levels.
  EXPECT_GT(spot.at("shipTransportLevel").get<int>() + delivery.at("transportLevel").get<int>() +
                stall.at("proudctLevel").get<int>(),
            3);
  // Two quests rewarded: the line is on its third.
  EXPECT_EQ(entry(records["LinearQuest"], "datas", "1").at("questId"), 1003);
  EXPECT_EQ(records["User"].at("isShoweddCartoon"), true);
  OfflineRewardDB stamped;
  engine::json::read(records["OfflineReward"], stamped, engine::json::KeyMode::Lenient);
  ASSERT_TRUE(stamped.lastOfflineTime);
  EXPECT_LE(std::llabs(stamped.lastOfflineTime->ticks() - quitTicks), kSecond) << "the quit stamps the time away from";

  // Two hours on, the offer of the time away is there at the start.
  clock.advance(2 * 3600 * kSecond);
  m_logMark = log->entries().size();
  HarbourApp app(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
  ScriptPlayer player(app, clock, ScriptPlayer::Options{});
  app.start();
  ASSERT_TRUE(player.run(10.0, ScriptPlayer::FrameSeconds));
  EXPECT_FALSE(enteredScene("Cartoon"));
  const OfflineRewardDB* offline = DBHelper::get<OfflineRewardDB>();
  ASSERT_NE(offline, nullptr);
  EXPECT_TRUE(offline->canReward());
  EXPECT_GT(offline->getReward(), BigInteger(0));
  app.quit();
}

}  // namespace
}  // namespace app_test
