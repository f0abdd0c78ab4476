/*
 * Runs the scene's ad car system through simulated frames and checks its whole cycle: a wait of 30
 * s, the drive to the stop, a stop of 30 s, the drive out, and the next wait. A test puts its
 * activated stalls in place first and then starts the schedule, because without such a stall no
 * car comes. Waits and stops count real time while driving needs game time, so the tests set the
 * time scale to 0 to tell the two apart. The bubble over the car comes from a pool, and its pop
 * count shows whether it went back.
 */
#include "game/field/customers/AdCustomerSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Time.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/StallDB.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/customers/AdCustomer.h"
#include "game/field/overlays/UIFieldAdCustomer.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "tests/game/field/customers/TrafficFixture.h"

namespace {

using field_test::TrafficTest;
using State = AdCustomer::eState;

// curState() yields an int, so the scoped enum needs a cast before the two can be compared.
constexpr int state(State s) { return static_cast<int>(s); }

// The scene's ad car system on its road (enter x = -90, stop at the market, exit x = 90).
class AdCustomerSystemTest : public TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    ads = loadHarbour().adCustomerSystem();
  }

  AdCustomerSystem* ads = nullptr;
};

// The boundary belongs to gold: 80.0 gives 100 * 3 = 300 gold, while 80.5 gives 5 gems whatever
// the profit is. The literal of the last case rounds to 100.0f as a float, so the very top of the
// range is covered too.
TEST_F(AdCustomerSystemTest, ADrawOfAtMost80BringsGoldElseGems) {
  struct Case {
    const char* name;
    float draw;
    eReward type;
    int amount;
  };
  // The fixture's Config: AdCustomerGoldRate 3, AdCustomerGem 5; a profit of 100 a minute.
  const Case cases[] = {
      {"Zero", 0.0f, eReward::Gold, 300},
      {"Exactly80", 80.0f, eReward::Gold, 300},
      {"JustAbove80", 80.5f, eReward::Gem, 5},
      {"TheTop", 99.999999f, eReward::Gem, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AdCustomer::Reward reward = AdCustomer::rewardFor(c.draw, 100);
    EXPECT_EQ(reward.type, c.type);
    EXPECT_EQ(reward.amount, c.amount);
  }
}

TEST_F(AdCustomerSystemTest, WithoutAnActivatedStallNoCarComes) {
  ads->initialize();
  // 200 s is more than six cool times, so a car that merely came late would be seen.
  advanceReal(200.0f);
  EXPECT_EQ(ads->activeCustomer(), nullptr);
}

// Config 216 (30 s) is both the cool time and the stop, in real time.
TEST_F(AdCustomerSystemTest, ACarComesAfterTheCoolTimeWaitsAtTheStopLeavesAndTheNextFollowsItsDeparture) {
  stall(301, point({0.0f, 0.0f, 0.0f}), 5);
  ads->initialize();
  advanceReal(29.9f);
  EXPECT_EQ(ads->activeCustomer(), nullptr);
  // 29.9 s without a car and at most 0.2 s more bracket the 30 s. stepUntil gives a negative
  // result when its condition is not met within the limit.
  ASSERT_GE(stepUntil([&] { return ads->activeCustomer() != nullptr; }, 0.2f), 0.0f);
  // The reference turns false once the car is destroyed, which is how its departure is noticed
  // further down.
  engine::Ref<AdCustomer> car = ads->activeCustomer();
  EXPECT_EQ(car->transform()->position(), car->enterWaypoint()->position());
  EXPECT_EQ(car->curState(), state(State::Move));
  EXPECT_TRUE(car->path().endsAt(car->stopWayPoint()->position()));
  ASSERT_NE(car->fieldUI(), nullptr);
  EXPECT_EQ(car->fieldUI()->transform()->parent(), recorder.field->transform());
  EXPECT_EQ(car->fieldUI()->worldTarget()->parent(), car->transform()) << "the bubble floats over the car";
  ASSERT_NE(car->model(), nullptr);

  ads->startSchedule();  // a car is out: nothing changes
  ASSERT_GE(stepUntil([&] { return car->curState() == state(State::Stop); }, 40.0f), 0.0f);
  engine::Time::setTimeScale(0.0f);  // the stop holds in real time
  advanceReal(29.9f);
  EXPECT_EQ(car->curState(), state(State::Stop));
  // 29.9 + 0.2 = 30.1 s of real time end the stop. The car changes to Move with its new path
  // although game time stands, but it cannot advance yet.
  advanceReal(0.2f);
  EXPECT_EQ(car->curState(), state(State::Move));
  EXPECT_TRUE(car->path().endsAt(car->exitWaypoint()->position()));
  EXPECT_NE(car->fieldUI(), nullptr) << "a car whose time ran out keeps its bubble";
  EXPECT_EQ(ads->activeCustomer(), car.get()) << "no second car while one is out";

  // Game time must run again for the car to reach the exit.
  engine::Time::setTimeScale(1.0f);
  ASSERT_GE(stepUntil([&] { return !car; }, 40.0f), 0.0f);
  EXPECT_EQ(ads->activeCustomer(), nullptr);
  EXPECT_EQ(Tamlib::GamePoolManager::instance()->getPoolPopCount(ePool::UIFieldAdCustomer), 0);
  // The departure has just been seen, so the new cool time starts here and is measured with game
  // time standing.
  engine::Time::setTimeScale(0.0f);
  advanceReal(29.9f);
  EXPECT_EQ(ads->activeCustomer(), nullptr);
  advanceReal(0.2f);
  EXPECT_NE(ads->activeCustomer(), nullptr) << "30 s of real time after the last one left";
}

TEST_F(AdCustomerSystemTest, AWatchedAdSendsTheCarOnAtOnceWithoutItsBubble) {
  stall(301, point({0.0f, 0.0f, 0.0f}), 5);
  ads->initialize();
  advanceReal(30.1f);
  engine::Ref<AdCustomer> car = ads->activeCustomer();
  ASSERT_TRUE(car);
  ASSERT_GE(stepUntil([&] { return car->curState() == state(State::Stop); }, 40.0f), 0.0f);
  // The checks follow without a frame in between, so the car has to react inside the raise itself.
  FieldEvents::raise<LeaveAdCustomerEventArgs>(eFieldEvent::LeaveAdCustomer);
  EXPECT_EQ(car->curState(), state(State::Move));
  EXPECT_TRUE(car->path().endsAt(car->exitWaypoint()->position()));
  EXPECT_EQ(car->fieldUI(), nullptr);
  EXPECT_EQ(Tamlib::GamePoolManager::instance()->getPoolPopCount(ePool::UIFieldAdCustomer), 0);
  engine::Time::setTimeScale(0.0f);
  // With game time at 0 the car cannot reach the exit, so 31 s give a leftover 30 s wait its
  // chance to fire and change the state.
  advanceReal(31.0f);
  EXPECT_EQ(car->curState(), state(State::Move)) << "the stop's wait ended with the stop";
}

TEST_F(AdCustomerSystemTest, DisposingRemovesTheCarAndStopsTheCoolTime) {
  stall(301, point({0.0f, 0.0f, 0.0f}), 5);
  ads->initialize();
  advanceReal(30.1f);
  engine::Ref<AdCustomer> car = ads->activeCustomer();
  ASSERT_TRUE(car);
  ads->Dispose();
  EXPECT_EQ(ads->activeCustomer(), nullptr);
  EXPECT_EQ(Tamlib::GamePoolManager::instance()->getPoolPopCount(ePool::UIFieldAdCustomer), 0);
  // Dispose clears the active car and returns the bubble at once, but the car object is only
  // checked as gone after a frame.
  step();
  EXPECT_FALSE(car);
  FieldEvents::raise<LeaveAdCustomerEventArgs>(eFieldEvent::LeaveAdCustomer);  // nobody listens
  advanceReal(100.0f);
  EXPECT_EQ(ads->activeCustomer(), nullptr) << "nothing until the schedule starts again";
  ads->startSchedule();
  advanceReal(30.1f);
  EXPECT_NE(ads->activeCustomer(), nullptr);
}

// The scene's stalls 4 and 5 (prices 5 and 4, 3 customers a minute): a profit of 13 a minute.
TEST_F(AdCustomerSystemTest, TheCarsRewardIsFixedWhenItIsMade) {
  for (int id : {4, 5}) {
    db<StallDB>().add(id);
    db<StallDB>().get(id)->activated = true;
  }
  CoreGame& game = harbour();
  // Starting the whole game starts the ad schedule as well, so ads->initialize() is not called
  // here.
  game.initialize();
  ASSERT_EQ(game.getTotalProfitPerMinute(), 13);
  ASSERT_GE(stepUntil([&] { return ads->activeCustomer() != nullptr; }, 31.0f), 0.0f);
  const UIFieldAdCustomer* bubble = ads->activeCustomer()->fieldUI();
  ASSERT_NE(bubble, nullptr);
  // The draw is random in this test, so the expected amount follows the type that came up: 13 * 3
  // = 39 gold or 5 gems.
  const eReward type = bubble->type();
  const BigInteger reward = type == eReward::Gold ? BigInteger(13 * 3) : BigInteger(5);
  EXPECT_EQ(bubble->reward(), reward);

  game.customerSystem()->setMainTraffic({eTrafficType::Custom, 10, 6});
  ASSERT_EQ(game.getTotalProfitPerMinute(), 27);
  // 32 frames are one second. A bubble that recalculated its gold would show 27 * 3 = 81 instead
  // of 39.
  frames(32);
  EXPECT_EQ(bubble->type(), type);
  EXPECT_EQ(bubble->reward(), reward) << "a later rise of the profit changes nothing";
}

}  // namespace
