#include <gtest/gtest.h>

#include <string>

#include "app/player/HarbourScript.h"
#include "app/player/ScriptPlayer.h"
#include "app/startup/HarbourApp.h"
#include "engine/base/DateTime.h"
#include "engine/objects/Object.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/kinds/eTutorial.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "tests/app/AppFixture.h"
#include "tests/app/player/PlayScripts.h"

namespace app_test {
namespace {

class PlaythroughTest : public AppTest {
 protected:
  // Plays the first start up to its quit, then quits.
  void playFirstStart() {
    HarbourApp app(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
    ScriptPlayer player(app, clock, ScriptPlayer::Options{});
    const HarbourScript script = HarbourScript::parse(FirstPlay);
    ASSERT_EQ(script.error, "");
    m_logMark = log->entries().size();
    app.start();
    for (const HarbourScript::Command& command : script.commands) {
      if (command.kind == HarbourScript::Command::Kind::Quit) break;
      ASSERT_EQ(player.play(command), "") << "line " << command.line;
    }
    // The first tutorial is not in the game yet; its end, as the tutorial records it, is what
    // lets the harbour's start-up popups (the offline reward among them) run at a start.
    DBHelper::get<TutorialDB>()->complete(static_cast<int>(eTutorial::Start), static_cast<int>(eTutorial::Start));
    app.quit();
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

TEST_F(PlaythroughTest, AFirstStartPlayedOnTheScreenThenAReturnTwoHoursLaterAndAPrestige) {
  playFirstStart();
  ASSERT_FALSE(HasFatalFailure());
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

  // Two hours on, the offline reward window offers what the offline record says, and its
  // get button adds exactly that.
  clock.advance(2 * 3600 * kSecond);
  m_logMark = log->entries().size();
  HarbourApp app(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
  ScriptPlayer player(app, clock, ScriptPlayer::Options{});
  app.start();
  ASSERT_TRUE(player.run(10.0, ScriptPlayer::FrameSeconds));
  EXPECT_FALSE(enteredScene("Cartoon"));
  // The daily gift, never taken yet, comes first; the offline reward follows its toast.
  const HarbourScript gift = HarbourScript::parse(R"(tap AttendanceGetButton
wait 3
tap AttendanceCloseButton
wait 5
)");
  ASSERT_EQ(gift.error, "");
  for (const HarbourScript::Command& command : gift.commands) {
    ASSERT_EQ(player.play(command), "") << "line " << command.line;
  }
  const OfflineRewardDB* offline = DBHelper::get<OfflineRewardDB>();
  ASSERT_NE(offline, nullptr);
  ASSERT_TRUE(offline->canReward());
  const BigInteger offered = offline->getReward();
  EXPECT_GT(offered, BigInteger(0));
  ASSERT_TRUE(engine::EventSystem::buttonCenter("OfflineRewardGetButton")) << "the window is open";
  bool shown = false;
  for (const engine::Text* text : engine::Object::findObjectsOfType<engine::Text>()) {
    shown = shown || (text->gameObject()->name() == "TextReward" && text->text() == BigIntHelper::valueToUnit(offered));
  }
  EXPECT_TRUE(shown) << "the window shows the offer";
  // No sale lands in the tap's frame: the harbour stands still, the screens do not.
  engine::Time::setTimeScale(0.0f);
  const BigInteger before = DBHelper::get<CorePlayDB>()->getPlayData()->gold();
  ASSERT_EQ(player.play(HarbourScript::parse("tap OfflineRewardGetButton").commands.front()), "");
  EXPECT_EQ(DBHelper::get<CorePlayDB>()->getPlayData()->gold(), before + offered);
  EXPECT_FALSE(DBHelper::get<OfflineRewardDB>()->lastOfflineTime) << "the same time away is paid once";
  engine::Time::setTimeScale(1.0f);

  // The first prestige through its window. Its price (the tier's cost, 2.61 x 10^20 gold) is
  // hours of upgrades beyond this script; the play record is given it here.
  DBHelper::get<CorePlayDB>()->getPlayData()->increaseGold(BigInteger("261000000000000000000"));
  const HarbourScript prestige = HarbourScript::parse(R"(wait 2
tap MainPrestigeButton
wait 1
tap PrestigeNextButton
wait 1
tap PrestigeEnableButton
wait 1
tap MsgPairConfirmButton
wait 30
tap PrestigeResultCloseButton
wait 2
)");
  ASSERT_EQ(prestige.error, "");
  for (const HarbourScript::Command& command : prestige.commands) {
    ASSERT_EQ(player.play(command), "") << "line " << command.line;
  }
  app.quit();

  records = recordsOnDisk();
  ASSERT_EQ(records.size(), 18u);
  for (const auto& [name, record] : records) EXPECT_TRUE(record.is_object()) << name;
  EXPECT_EQ(entry(records["CorePlay"], "playDatas", "1").at("curPrestigeId"), 2);
  EXPECT_EQ(records["Prestige"].at("prestigeIds"), engine::json::Value::array({1, 2}));
  EXPECT_EQ(entry(records["LinearQuest"], "datas", "1").at("questId"), 2001) << "the tier's first quest";
}

}  // namespace
}  // namespace app_test
