/*
 * Exercises the player's saved records: balances, managers, goods, attendance, tutorials, quests
 * and settings. A test changes a record through its own methods, then checks the value, the events
 * raised in order, or the file written to disk. Loading is covered in two ways: by restarting the
 * manager over the saved files, and by reading JSON into a bare record and calling initialize,
 * which repairs what was stored.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/data/records/player/AttendanceDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/records/IntData.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "engine/base/Log.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/services/QualityManager.h"
#include "game/data/records/player/SettingDB.h"
#include "engine/audio/AudioMiddleware.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/records/player/UserDB.h"
#include "tests/game/data/RecordsFixture.h"

namespace records_test {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

class PlayerRecordsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    manager().loadOrCreate();
  }
  CorePlayData& play() { return *db<CorePlayDB>(eDB::CorePlay).getPlayData(); }
};

// The union of the gold, heart and gem events. Listening to the whole set lets each balance test
// also catch an event that belongs to another balance, since the recorded lines must match
// exactly.
const std::vector<Tamlib::Events::EventKey> kBalanceKeys = {
    eTextEvent::Gold,
    eTextEvent::Heart,
    eTextEvent::Gem,
    eUIEvent::RefreshQuickUpgradeButton,
    eUIEvent::RefreshLinearQuest,
    eUIEvent::RefreshNotifyMark,
    eUIEvent::RefreshGoldCostButton,
    eUIEvent::RefreshHeartCostButton,
};

// Gold never ends below zero in these cases: decreasing 100 by 500 gives 0, and so does setting
// -7. A call that leaves the balance alone still raises the five events, with "100->100" in the
// first, so listeners must cope with a change of nothing.
TEST_F(PlayerRecordsTest, GoldChangesRaiseTheirFiveEventsInOrder) {
  struct Case {
    const char* name;
    void (CorePlayData::*change)(const BigInteger&);
    int value;
    int after;
  } cases[] = {
      {"increase", &CorePlayData::increaseGold, 50, 150},
      {"increase by a negative amount changes nothing", &CorePlayData::increaseGold, -50, 100},
      {"increase by zero", &CorePlayData::increaseGold, 0, 100},
      {"decrease below zero stops at zero", &CorePlayData::decreaseGold, 500, 0},
      {"set", &CorePlayData::setGold, 7, 7},
      {"set below zero", &CorePlayData::setGold, -7, 0},
  };
  for (const Case& c : cases) {
    play().setGold(100);
    // The log starts after the balance is put back to 100, so the events of that reset are not
    // counted.
    EventLog log(kBalanceKeys);
    (play().*c.change)(c.value);
    EXPECT_EQ(play().gold(), c.after) << c.name;
    std::string from = "100->" + std::to_string(c.after);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Gold(" + from + ")", "RefreshQuickUpgradeButton",
                                                     "RefreshLinearQuest(GoldGet)", "RefreshNotifyMark(All)",
                                                     "RefreshGoldCostButton"}))
        << c.name;
  }
  play().setGold(7);
  // The check is inclusive: the whole balance of 7 may be spent, 8 may not.
  EXPECT_FALSE(play().canDecreaseGold(8));
  EXPECT_TRUE(play().canDecreaseGold(7));
}

// Hearts are looser than gold. Increasing 10 by -15 gives -5 and setting -3 is kept, while
// decreasing 10 by 11 still stops at 0. Code that reads the heart balance can therefore meet a
// negative number.
TEST_F(PlayerRecordsTest, HeartChangesRaiseTheirFourEventsInOrder) {
  struct Case {
    const char* name;
    void (CorePlayData::*change)(const BigInteger&);
    int value;
    int after;
  } cases[] = {
      {"increase", &CorePlayData::increaseHeart, 5, 15},
      {"increase by a negative amount lowers the balance", &CorePlayData::increaseHeart, -15, -5},
      {"decrease below zero stops at zero", &CorePlayData::decreaseHeart, 11, 0},
      {"set takes any value", &CorePlayData::setHeart, -3, -3},
  };
  for (const Case& c : cases) {
    play().setHeart(10);
    EventLog log(kBalanceKeys);
    (play().*c.change)(c.value);
    EXPECT_EQ(play().heart(), c.after) << c.name;
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Heart(10->" + std::to_string(c.after) + ")",
                                                     "RefreshLinearQuest(HeartGet)", "RefreshNotifyMark(All)",
                                                     "RefreshHeartCostButton"}))
        << c.name;
  }
}

// Gems are a plain int, so both ends of the range matter: one below the maximum plus 5 stays at
// the maximum instead of wrapping. Negative amounts count as zero in both directions, yet the
// events are still raised.
TEST_F(PlayerRecordsTest, GemChangesSaveAtOnceRaiseTheirEventsAndNeverOverflow) {
  struct Case {
    const char* name;
    int start;
    void (UserDB::*change)(int);
    int value;
    int after;
  } cases[] = {
      {"increase", 10, &UserDB::increaseGem, 5, 15},
      {"increase by a negative amount keeps the balance", 10, &UserDB::increaseGem, -5, 10},
      {"increase past the 32-bit range saturates", kIntMax - 1, &UserDB::increaseGem, 5, kIntMax},
      {"decrease below zero stops at zero", 10, &UserDB::decreaseGem, 11, 0},
      {"decrease by a negative amount counts as zero", 10, &UserDB::decreaseGem, -5, 10},
      {"set", 10, &UserDB::setGem, 3, 3},
  };
  UserDB& user = db<UserDB>(eDB::User);
  for (const Case& c : cases) {
    user.setGem(c.start);
    // setGem has just saved the record, so its file is removed first; a file found afterwards can
    // only come from the change under test.
    std::filesystem::remove(savePath(eDB::User));
    EventLog log(kBalanceKeys);
    (user.*c.change)(c.value);
    EXPECT_EQ(user.gem(), c.after) << c.name;
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Gem(" + std::to_string(c.start) + "->" +
                                                         std::to_string(c.after) + ")",
                                                     "RefreshNotifyMark(Deco)"}))
        << c.name;
    EXPECT_TRUE(std::filesystem::exists(savePath(eDB::User))) << c.name << ": the record saved itself";
  }
  user.setGem(std::numeric_limits<int>::min());
  EXPECT_FALSE(user.canDecreaseGem(1)) << "the difference is taken in 64 bits";
  // 0 minus the lowest int is 2147483648, one more than an int can hold. In 32 bits the difference
  // could come out negative and the answer would be false.
  user.setGem(0);
  EXPECT_TRUE(user.canDecreaseGem(std::numeric_limits<int>::min()));
}

TEST_F(PlayerRecordsTest, ManagersJoinOnceSaveAtOnceAndCountWithinRange) {
  ManagerDB& managers = db<ManagerDB>(eDB::Manager);
  EventLog log({eUIEvent::RefreshNotifyMark});
  managers.addManager(1001, 2);
  EXPECT_TRUE(std::filesystem::exists(savePath(eDB::Manager)));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"RefreshNotifyMark(Manager)"});
  // The reference is kept through the later calls, so the second addManager has to leave this very
  // entry in place for the next check to see it.
  ManagerData& data = *managers.getManager(1001);
  EXPECT_EQ(data.amount(), 2);
  EXPECT_EQ(data.managerAbilityId, 11);
  EXPECT_TRUE(data.isNewer);
  EXPECT_FALSE(data.isMaxLevel());

  managers.addManager(1001, 5);
  EXPECT_EQ(data.amount(), 2) << "a manager already held is left as it is";

  // 2 plus the largest int saturates. Taking the largest int away again gives 0, and one more
  // decrease stays at 0.
  data.increaseAmount(kIntMax);
  EXPECT_EQ(data.amount(), kIntMax);
  data.decreaseAmount(kIntMax);
  data.decreaseAmount(1);
  EXPECT_EQ(data.amount(), 0);
  EXPECT_FALSE(data.canDecreaseAmount(1));

  data.slotLocation = SlotLocationData{eFieldContent::Stall, 1, 301};
  managers.unequipAll(2);
  EXPECT_EQ(data.slotLocation, SlotLocationData{});
  // The ability id alone decides the level here: the same manager was below the maximum with 11
  // and is at it with 12.
  data.managerAbilityId = 12;
  EXPECT_TRUE(data.isMaxLevel());
}

// A purchase limit is reached when the count equals it. Goods 1 are still open after 4 purchases
// and closed after the fifth, and the count itself saturates rather than wrapping to a negative
// number, which would open the goods again.
TEST_F(PlayerRecordsTest, GoodsLimits) {
  GoodsDB& goods = db<GoodsDB>(eDB::Goods);
  EXPECT_FALSE(goods.isLimited(4)) << "never bought";
  goods.addGoods(4, 1);
  EXPECT_TRUE(goods.isLimited(4)) << "limit 1 reached";
  goods.addGoods(1, 4);
  EXPECT_FALSE(goods.isLimited(1));
  goods.addGoods(1, 1);
  EXPECT_TRUE(goods.isLimited(1));
  GoodsData* data = nullptr;
  ASSERT_TRUE(goods.tryGetGoods(1, data));
  EXPECT_EQ(data->count, 5);
  goods.addGoods(1, kIntMax);
  EXPECT_EQ(data->count, kIntMax);
}

// The reward depends on the calendar day, not on 24 hours passing: claimed at 23:59, the next one
// is due 61 seconds later, because the time must be strictly past midnight. The clock starts at
// noon, hence the advance of 11 h 59 min. Each update moves the id by one step, however many days
// went by.
TEST_F(PlayerRecordsTest, AttendanceTurnsAtMidnight) {
  AttendanceDB& attendance = db<AttendanceDB>(eDB::Attendance);
  EXPECT_TRUE(attendance.canReward()) << "a new calendar is due at once";
  advanceClock(11 * 3600 + 59 * 60);  // 23:59
  attendance.updateNextAttendance();
  EXPECT_EQ(attendance.attendanceId(), 2);
  EXPECT_TRUE(std::filesystem::exists(savePath(eDB::Attendance)));
  EXPECT_FALSE(attendance.canReward());
  advanceClock(60);  // 00:00 exactly: not yet past
  EXPECT_FALSE(attendance.canReward());
  advanceClock(1);
  EXPECT_TRUE(attendance.canReward());
  advanceClock(5 * 86400.0);
  attendance.updateNextAttendance();
  EXPECT_EQ(attendance.attendanceId(), 3) << "missed days do not reset the calendar";
}

// Completing a group records the group and also the tutorials that belong to it, here 1, 101 and
// 301. Tutorial 201 lies outside group 1, so finding it at the end shows that comleteAll reached
// further.
TEST_F(PlayerRecordsTest, TutorialGroups) {
  TutorialDB& tutorial = db<TutorialDB>(eDB::Tutorial);
  tutorial.completeGroup(1);
  EXPECT_EQ(tutorial.groupIds(), std::vector<int>{1});
  EXPECT_EQ(tutorial.tutorialIds(), (std::vector<int>{1, 101, 301}));
  tutorial.completeGroup(77);
  EXPECT_EQ(tutorial.groupIds(), (std::vector<int>{1, 77})) << "a group without rows is still recorded";
  tutorial.comleteAll();
  EXPECT_TRUE(tutorial.contain(201));
}

// Only one step is completed before saving, yet all three ids of the group are there after the
// restart: loading fills in the steps that the tables list for a completed group.
TEST_F(PlayerRecordsTest, CompletedGroupGainsItsNewStepsOnLoading) {
  TutorialDB& tutorial = db<TutorialDB>(eDB::Tutorial);
  tutorial.complete(1, 1);
  manager().saveAll();
  restart().loadOrCreate();
  EXPECT_EQ(db<TutorialDB>(eDB::Tutorial).tutorialIds(), (std::vector<int>{1, 101, 301}));
}

// Quest 4 leads to 5, and 5 has no successor, so a further update keeps the id and sets isEnd
// instead. The id of the last quest must survive, because a line that later grows continues from
// it.
TEST_F(PlayerRecordsTest, QuestLine) {
  LinearQuestData& quest = *db<LinearQuestDB>(eDB::LinearQuest).getData(1);
  quest.questId = 4;
  quest.updateNextQuest();
  EXPECT_EQ(quest.questId, 5);
  quest.updateNextQuest();
  EXPECT_EQ(quest.questId, 5);
  EXPECT_TRUE(quest.isEnd);

  // Prestige after the line ended: the new tier's first quest, and the line goes on.
  quest.updateNextQuest(2);
  EXPECT_EQ(quest.questId, 4);
  EXPECT_FALSE(quest.isEnd);

  // The current quest already leads to the tier's first quest: it stays.
  quest.questId = 3;
  quest.updateNextQuest(2);
  EXPECT_EQ(quest.questId, 3);
}

// The state is that of a finished line whose tables were extended afterwards. checkAndModifyData
// finds a successor for quest 3, moves on to 4 and clears isEnd; otherwise the player would stay
// stuck at the old end.
TEST_F(PlayerRecordsTest, EndedLineGoesOnWhenItsLastQuestGainsANextOne) {
  LinearQuestData quest;
  quest.questId = 3;  // has a next quest in the tables
  quest.isEnd = true;
  quest.checkAndModifyData();
  EXPECT_EQ(quest.questId, 4);
  EXPECT_FALSE(quest.isEnd);
}

// The stored record knows only field 9. initialize must add field 1 with its starting 100 gold and
// make it the current field, but leave the 5 gold of field 9 untouched. It runs after the JSON is
// read, as it works on what was stored.
TEST_F(PlayerRecordsTest, StoredRecordWithoutTheDefaultFieldGetsIt) {
  std::string json = R"({"playFieldId":9,"playDatas":{"9":{"gold":"5"}},"dbName":"CorePlay"})";
  CorePlayDB record;
  engine::json::read(engine::json::parse(json), record, engine::json::KeyMode::Lenient);
  Tamlib::Database::DeserializeDoneAction done;
  record.initialize("CorePlay", nullptr, done);
  EXPECT_EQ(record.playFieldId, 1);
  EXPECT_EQ(record.getPlayData(1)->gold(), 100);
  EXPECT_EQ(record.getPlayData(9)->gold(), 5);
}

TEST_F(PlayerRecordsTest, StoredGraphicsSettingsApplyWhileTheRecordIsRead) {
  SettingDB& setting = db<SettingDB>(eDB::Setting);
  setting.setResolution(eResolution::Low);
  setting.setActiveShadow(false);
  // The live settings are turned to the opposite of the stored ones, so a render scale of 0.5 and
  // a shadow distance of 0 can only come from loading the record.
  QualityManager::instance()->setResolution(eResolution::High);
  QualityManager::instance()->setActiveShadow(true);
  restart().loadOrCreate();
  EXPECT_EQ(QualityManager::instance()->pipelineAsset().renderScale, 0.5f);
  EXPECT_EQ(QualityManager::instance()->pipelineAsset().shadowDistance, 0.0f);
}

TEST_F(PlayerRecordsTest, StoredSoundSwitchesSetTheMasterVolumesOnLoad) {
  SettingDB& setting = db<SettingDB>(eDB::Setting);
  setting.setActiveBgm(false);
  setting.setActiveSE(true);
  // 0.5 is a volume that neither switch produces: off gives 0 and on gives 1. A leftover 0.5 would
  // show that loading did not apply the switch.
  engine::AudioMiddleware::setPlayListMasterVolume(0.5f);
  engine::AudioMiddleware::setMasterVolume(0.5f);
  restart().loadOrCreate();
  EXPECT_EQ(engine::AudioMiddleware::playListMasterVolume(), 0.0f);
  EXPECT_EQ(engine::AudioMiddleware::masterVolume(), 1.0f);
  // The volumes are static and outlive this test, so they are put back for the tests that follow.
  engine::AudioMiddleware::reset();
}

TEST_F(PlayerRecordsTest, EmptyEntriesOfAStoredRecordAreDropped) {
  std::string json = R"({"managers":{"1001":null,"1002":{"amount":4}},"dbName":"Manager"})";
  ManagerDB record;
  engine::json::read(engine::json::parse(json), record, engine::json::KeyMode::Lenient);
  // Capturing starts after the JSON is read, so the warning has to come from initialize, the step
  // that drops the null entry.
  engine::LogCapture log;
  Tamlib::Database::DeserializeDoneAction done;
  record.initialize("Manager", nullptr, done);
  EXPECT_EQ(record.managers().keys(), std::vector<int>{1002});
  EXPECT_EQ(record.getManager(1002)->amount(), 4);
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "empty entry"));
}

// IntData stays between 0 and the largest int. Neither a negative decrease at the top nor a
// negative set can push it out of that range.
TEST(BoundedCounters, ClampAndSaturate) {
  IntData count;
  count.increase(kIntMax);
  count.increase(1);
  EXPECT_EQ(count.value(), kIntMax);
  count.decrease(-5);
  EXPECT_EQ(count.value(), kIntMax);
  count.set(-4);
  EXPECT_EQ(count.value(), 0);
  EXPECT_FALSE(count.canDecrease(1));
}

}  // namespace
}  // namespace records_test
