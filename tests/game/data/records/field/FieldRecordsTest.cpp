/*
 * Tests the records of the playing field: stalls, decorations, boosters, docks, ad timers and
 * manager slots. Much of it is about timers that must outlive a restart: a record stores the start
 * and, where shortened, the length, and loading either resumes the schedule with the time left or
 * completes it and raises its events. The fixture's clock is moved by hand, so remaining times are
 * exact. The other tests cover lookups, amounts and totals.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/kinds/eDecoAbility.h"
#include "game/data/kinds/eManagerAbility.h"
#include "tests/game/data/RecordsFixture.h"

namespace records_test {
namespace {

class FieldRecordsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    manager().loadOrCreate();
  }
  // Saves everything, lets `seconds` pass with the game closed and starts again.
  void reopenAfter(double seconds) {
    // The order matters: the files must hold the state from before the wait, and loading must see
    // the later time. The restart replaces the records, so pointers and references taken earlier
    // must not be used afterwards.
    manager().saveAll();
    advanceClock(seconds);
    restart().loadOrCreate();
  }
  // Looks the entry up anew at each call, which keeps it usable across reopenAfter(). The entry
  // must exist.
  StallData& stall(int id) { return *db<StallDB>(eDB::Stall).get(id); }
  // Needs a running schedule; it is meant for builds that have not ended.
  double remainingSeconds(const StallData& data) { return data.schedule()->remainingTime().totalSeconds(); }
};

// Stall 301 builds in 10 s (an ad takes 5 s off), stall 302 in 90 s (30 s off).

TEST_F(FieldRecordsTest, BuildsRestartFromTheirStoredStart) {
  db<StallDB>(eDB::Stall).add(301);
  db<StallDB>(eDB::Stall).add(302);
  stall(301).startBuildSchedule();
  stall(302).startBuildSchedule();
  // A copy of the time, not a reference into the entry, since the restart replaces the entry.
  engine::DateTime started = *stall(302).buildStartTime;
  reopenAfter(30);

  EXPECT_TRUE(stall(301).isScheduleDone()) << "ended while closed";
  EXPECT_EQ(stall(301).buildStartTime, std::nullopt);
  EXPECT_FALSE(stall(302).isScheduleDone());
  EXPECT_EQ(stall(302).buildStartTime, started);
  // After 30 s closed, 90 - 30 = 60 s are left, while the 10 s build of stall 301 is over and its
  // start is cleared.
  EXPECT_DOUBLE_EQ(remainingSeconds(stall(302)), 60.0);
}

TEST_F(FieldRecordsTest, AReducedBuildEndsAtTheSameMomentAfterARestart) {
  db<StallDB>(eDB::Stall).add(302);
  stall(302).startBuildSchedule();
  advanceClock(20);
  stall(302).reduceBuildTime();
  // The field holds the shortened whole length, 90 - 30 = 60 s, not the time left, which is 40 s
  // at this moment.
  EXPECT_EQ(stall(302).coolTime, 60.0f);
  reopenAfter(5);
  // 20 s passed before saving and 5 s while closed, so 60 - 25 = 35 s remain.
  EXPECT_DOUBLE_EQ(remainingSeconds(stall(302)), 35.0);
}

TEST_F(FieldRecordsTest, ABuildWhoseLengthWasUsedUpCompletesWhileLoading) {
  db<StallDB>(eDB::Stall).add(301);
  stall(301).startBuildSchedule();
  stall(301).reduceBuildTime();
  stall(301).reduceBuildTime();
  // Two reductions of 5 s use up the 10 s. A stored length of 0 is different from none: no value
  // means the full length from the table.
  EXPECT_EQ(stall(301).coolTime, 0.0f);
  reopenAfter(1);
  EXPECT_TRUE(stall(301).isScheduleDone());
  EXPECT_EQ(stall(301).buildStartTime, std::nullopt);
  EXPECT_EQ(stall(301).coolTime, std::nullopt);
}

TEST_F(FieldRecordsTest, StoredBuildStates) {
  struct Case {
    const char* name;
    double startFromNow;
    std::optional<float> coolTime;
    bool running;
    double remaining;
  } cases[] = {
      {"a start later than now runs the whole build from now", 100, std::nullopt, true, 10},
      {"a used-up length with a start later than now ends too", 100, 0.0f, false, 0},
      {"a negative length ends", -1, -4.0f, false, 0},
      {"a shortened length counts from the stored start", -2, 6.0f, true, 4},
  };
  for (const Case& c : cases) {
    // Works on a bare entry outside the database and calls the load step by hand, which allows
    // states that playing would not easily give.
    StallData data;
    data.stallId = 301;
    data.buildStartTime = now().addSeconds(c.startFromNow);
    data.coolTime = c.coolTime;
    // With a length of 6 s and a start 2 s ago, 4 s remain. A start 100 s ahead without a stored
    // length gives the full 10 s, not 110.
    data.deserializeDone();
    EXPECT_EQ(!data.isScheduleDone(), c.running) << c.name;
    if (c.running) {
      EXPECT_DOUBLE_EQ(data.schedule()->remainingTime().totalSeconds(), c.remaining) << c.name;
      EXPECT_EQ(data.buildStartTime, now().addSeconds(c.startFromNow)) << c.name << ": the stored start stays";
    } else {
      EXPECT_EQ(data.buildStartTime, std::nullopt) << c.name;
    }
  }
}

TEST_F(FieldRecordsTest, StartingABuildWhileOneRunsDoesNothing) {
  db<StallDB>(eDB::Stall).add(302);
  stall(302).startBuildSchedule();
  // Holds the schedule itself, so the comparison after the second start shows that the same object
  // runs on and was not replaced by an equal one.
  std::shared_ptr<Schedule> first = stall(302).schedule();
  advanceClock(10);
  stall(302).startBuildSchedule();
  EXPECT_EQ(stall(302).schedule(), first);
  first->ForceComplete();
  EXPECT_TRUE(stall(302).isScheduleDone());
  EXPECT_EQ(stall(302).buildStartTime, std::nullopt);
  stall(302).startBuildSchedule();
  EXPECT_FALSE(stall(302).isScheduleDone()) << "a new build after the last one ended";
}

TEST_F(FieldRecordsTest, ClearingTheStallsDropsTheirTimers) {
  db<StallDB>(eDB::Stall).add(302);
  stall(302).startBuildSchedule();
  // This shared pointer keeps the timer alive after its entry is gone, so its state can still be
  // read.
  std::shared_ptr<Schedule> timer = stall(302).schedule();
  db<StallDB>(eDB::Stall).clear();
  EXPECT_TRUE(db<StallDB>(eDB::Stall).datas().empty());
  EXPECT_TRUE(timer->done());
  EXPECT_FALSE(timer->onComplete) << "no callback reaches the removed entry";
}

TEST_F(FieldRecordsTest, DecorationHeartsThatBecameReadyWhileClosedAnnounceItWhileLoading) {
  DecoDB& decos = db<DecoDB>(eDB::Deco);
  decos.add(401);
  decos.get(401)->activated = true;
  decos.get(401)->startHeartSchedule();
  decos.add(402);
  decos.get(402)->startBuildSchedule();
  manager().saveAll();
  advanceClock(61);
  restart();
  // Created between the restart and the load, because the events are raised while loading and a
  // later listener would miss them.
  EventLog log({eUIEvent::RefreshNotifyMark, eUIEvent::RefreshCollectHeart});
  manager().loadOrCreate();

  // Two waits end in this load, the hearts of 401 and the build of 402, and together they give
  // exactly these two lines in this order.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"RefreshNotifyMark(Deco)", "RefreshCollectHeart"}));
  EXPECT_TRUE(db<DecoDB>(eDB::Deco).get(401)->isScheduleDone());
  EXPECT_EQ(db<DecoDB>(eDB::Deco).get(401)->startTime, std::nullopt);
  EXPECT_TRUE(db<DecoDB>(eDB::Deco).get(401)->activated);
  EXPECT_TRUE(db<DecoDB>(eDB::Deco).get(402)->isScheduleDone()) << "its 60 s build ended";
}

TEST_F(FieldRecordsTest, BoostersThatEndedWhileClosedRaiseTheirEventsWhileLoading) {
  struct Case {
    int boosterId;
    std::vector<std::string> events;
  } cases[] = {
      {1, {"RefreshAllContentStatus", "RefreshProfitPerMinute", "SetActiveStallBoostEffect(false)",
           "RefreshNotifyMark(Booster)", "RefreshBoosterAnimation"}},
      {2, {"RefreshAllContentStatus", "RefreshNotifyMark(Booster)", "RefreshBoosterAnimation"}},
      {4, {"RefreshAllContentStatus", "RefreshProfitPerMinute", "RefreshNotifyMark(Booster)",
           "RefreshBoosterAnimation"}},
  };
  for (const Case& c : cases) {
    // The booster of the round before has ended and its start time is cleared, so each load raises
    // the events of one booster only.
    db<BoosterDB>(eDB::Booster).get(c.boosterId)->startSchedule();
    manager().saveAll();
    advanceClock(1800);
    restart();
    EventLog log({eFieldEvent::RefreshAllContentStatus, eFieldEvent::SetActiveStallBoostEffect,
                  eUIEvent::RefreshProfitPerMinute, eUIEvent::RefreshNotifyMark, eUIEvent::RefreshBoosterAnimation});
    manager().loadOrCreate();
    EXPECT_EQ(log.lines(), c.events) << "booster " << c.boosterId;
    EXPECT_EQ(db<BoosterDB>(eDB::Booster).get(c.boosterId)->startTime(), std::nullopt);
  }
}

TEST_F(FieldRecordsTest, BoosterLookups) {
  BoosterDB& boosters = db<BoosterDB>(eDB::Booster);
  // Finds a booster by field and kind: the Car booster of field 1 is entry 4, and field 2 has
  // none.
  EXPECT_EQ(boosters.get(1, eBooster::Car), boosters.get(4));
  EXPECT_EQ(boosters.get(2, eBooster::Car), nullptr);
  EXPECT_TRUE(boosters.get(4)->isScheduleDone());
}

TEST_F(FieldRecordsTest, AdCoolDownsRestart) {
  AdsTimerDB& ads = db<AdsTimerDB>(eDB::AdsTimer);
  AdsTimerData* added = ads.add(1);
  EXPECT_EQ(added, ads.get(1));
  // A second add for the same id is refused with null and keeps the first entry; getOrAdd()
  // returns that entry.
  EXPECT_EQ(ads.add(1), nullptr);
  EXPECT_EQ(ads.getOrAdd(1), ads.get(1));
  ads.get(1)->startSchedule();  // 300 s
  reopenAfter(100);
  AdsTimerData& timer = *db<AdsTimerDB>(eDB::AdsTimer).get(1);
  EXPECT_EQ(timer.adsSystemId(), 1);
  EXPECT_DOUBLE_EQ(timer.schedule()->remainingTime().totalSeconds(), 200.0);
  // 100 s and 200 s closed make up the whole 300 s. A timer that reaches exactly zero counts as
  // done.
  reopenAfter(200);
  EXPECT_TRUE(db<AdsTimerDB>(eDB::AdsTimer).get(1)->isScheduleDone());
}

TEST_F(FieldRecordsTest, ADockGainsTheFishKindsItsRowAddedLater) {
  // A stored dock that knows fish 2 only, while the table row for dock 1 names fish 1 and 2.
  std::string json = R"({"datas":{"1":{"fishAmounts":{"2":"40"}}},"dbName":"Dock"})";
  DockDB record;
  engine::json::read(engine::json::parse(json), record, engine::json::KeyMode::Lenient);
  Tamlib::Database::DeserializeDoneAction done;
  record.initialize("Dock", nullptr, done);
  // The stored kind keeps its place and amount, and the missing one is put after it with amount 0,
  // hence the order 2, 1.
  EXPECT_EQ(record.get(1)->fishAmounts().keys(), (std::vector<int>{2, 1}));
  EXPECT_EQ(record.get(1)->getAmount(1), 0);
  EXPECT_EQ(record.get(1)->getAmount(2), 40);
}

TEST_F(FieldRecordsTest, DockAmounts) {
  DockData& dock = *db<DockDB>(eDB::Dock).get(1);
  dock.increaseAmount(1, 30);
  dock.increaseAmount(2, 12);
  // Takes 20 from 12: the amount stops at 0 and does not go negative, so the total below is the 30
  // of fish 1.
  dock.decreaseAmount(2, 20);
  EXPECT_EQ(dock.getAmount(2), 0);
  EXPECT_EQ(dock.getTotalAmount(), 30);
  {
    engine::LogCapture log;
    dock.increaseAmount(9, 5);
    EXPECT_EQ(dock.getAmount(9), 0) << "a fish kind the dock does not keep";
    EXPECT_TRUE(log.contains(engine::LogType::Error, "no fish 9"));
  }
  // Starts listening only now, so the increases and decreases above do not show up in the list.
  EventLog events({eFieldUIEvent::DockAmount, eUIEvent::RefreshFishStorage});
  db<DockDB>(eDB::Dock).clearFishAmounts(1);
  EXPECT_EQ(dock.getTotalAmount(), 0);
  engine::LogCapture quiet;
  db<DockDB>(eDB::Dock).clearFishAmounts(42);  // a field without a row: still both events
  EXPECT_EQ(events.lines(), (std::vector<std::string>{"DockAmount", "RefreshFishStorage", "DockAmount",
                                                      "RefreshFishStorage"}));
}

TEST_F(FieldRecordsTest, ManagerAbilitiesOfSlots) {
  db<ManagerDB>(eDB::Manager).addManager(1002, 1);  // level row 21: sell amount and time, 0.05 each
  StallDB& stalls = db<StallDB>(eDB::Stall);
  stalls.add(301);
  // A slot gives an ability only if the equipped manager has it and the player holds that manager;
  // the lines below remove one condition at a time.
  stall(301).slot.equip(1, 1002);
  EXPECT_FLOAT_EQ(stalls.getAbility(eManagerAbility::StallSellAmountUp, 301), 0.05f);
  EXPECT_EQ(stalls.getAbility(eManagerAbility::ShipAmountUp, 301), 0.0f);
  EXPECT_EQ(stalls.getAbility(eManagerAbility::StallSellAmountUp, 302), 0.0f) << "no entry";

  engine::LogCapture log;
  stall(301).slot.equip(1, 1005);  // a manager the player does not hold
  EXPECT_EQ(stalls.getAbility(eManagerAbility::StallSellAmountUp, 301), 0.0f);
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "1005"));

  EXPECT_EQ(DBHelper::getManagerSlot({eFieldContent::Stall, 99, 301}), &stall(301).slot) << "fieldId is not used";
  EXPECT_EQ(DBHelper::getManagerSlot({eFieldContent::Deco, 1, 401}), nullptr);
  EXPECT_EQ(DBHelper::getManagerSlot({eFieldContent::None, 1, 301}), nullptr);
  // No delivery 201 exists yet, so the lookup gives null. Once it is added, the same location
  // leads to its slot.
  EXPECT_EQ(DBHelper::getManagerSlot({eFieldContent::Delivery, 1, 201}), nullptr) << "a stale location";
  db<DeliveryDB>(eDB::Delivery).add(201);
  EXPECT_EQ(DBHelper::getManagerSlot({eFieldContent::Delivery, 1, 201}), &db<DeliveryDB>(eDB::Delivery).get(201)->slot);
}

TEST_F(FieldRecordsTest, CountsAndTotals) {
  StallDB& stalls = db<StallDB>(eDB::Stall);
  EXPECT_EQ(stalls.getCustomerCount(), 2);
  stalls.add(301);
  stalls.add(302);
  EXPECT_EQ(stalls.getCustomerCount(), 2) << "no activated stall";
  stall(301).activated = true;
  // Two customers come without a stall and activating 301 brings 4 more; stall 302 is present but
  // not activated and adds none.
  EXPECT_EQ(stalls.getCustomerCount(), 6);
  EXPECT_EQ(stalls.getActivateCount(), 1);
  EXPECT_EQ(stall(302).processLevelId, 1);
  EXPECT_EQ(stall(302).proudctLevel, 1);

  DecoDB& decos = db<DecoDB>(eDB::Deco);
  decos.add(402);
  decos.get(402)->startBuildSchedule();  // still building: counts
  EXPECT_FLOAT_EQ(decos.getTotalAbility(eDecoAbility::TransportAmountUp, 1), 0.1f);
  EXPECT_EQ(decos.getTotalAbility(eDecoAbility::TransportAmountUp, 2), 0.0f);
  // Raises the level by hand so that the reset has something to undo; the running build must not
  // be touched by it.
  decos.get(402)->levelId = 3;
  decos.resetLevels();
  EXPECT_EQ(decos.get(402)->levelId, 1);
  EXPECT_FALSE(decos.get(402)->isScheduleDone()) << "the build goes on";
}

}  // namespace
}  // namespace records_test
