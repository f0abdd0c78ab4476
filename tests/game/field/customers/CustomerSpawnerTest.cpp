/*
 * Checks how a traffic setting becomes a stream of cars. The type or the given numbers fix a limit
 * and a rate, the rate becomes a cycle of drawn waits that adds up to one minute, and the end of
 * each wait brings a car while the limit allows it. Timing is measured from outside, by stepping
 * frames and noting the game time at which the spawner's list grows. The last tests go one level
 * up, to the customer system, which passes traffic on to its spawners and lets a running Car
 * booster overrule it.
 */
#include "game/field/customers/CustomerSpawner.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/records/RecordTables.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/models/CarModel.h"
#include "game/field/root/CoreGame.h"
#include "tests/game/field/customers/TrafficFixture.h"

namespace {

using Config = CustomerSpawner::TrafficConfig;
using field_test::TrafficTest;

// Custom has no numbers of its own in the table, so building it from the type alone gives 0 and 0.
// A value outside the enum does the same but keeps the type it was given.
TEST(TrafficConfig, TheTableGivesEachTypeItsLimitAndRate) {
  struct Case {
    const char* name;
    eTrafficType type;
    int limit;
    int perMinute;
  };
  const Case cases[] = {
      {"VeryLight", eTrafficType::VeryLight, 10, 3}, {"Light", eTrafficType::Light, 20, 5},
      {"Normal", eTrafficType::Normal, 20, 8},       {"Heavy", eTrafficType::Heavy, 30, 15},
      {"VeryHeavy", eTrafficType::VeryHeavy, 30, 25}, {"Custom", eTrafficType::Custom, 0, 0},
      {"Unknown", static_cast<eTrafficType>(9), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Config config(c.type);
    EXPECT_EQ(config.type, c.type);
    EXPECT_EQ(config.spawnLimit, c.limit);
    EXPECT_EQ(config.spawnPerMinute, c.perMinute);
  }
}

class SpawnerTest : public TrafficTest {
 protected:
  // A spawner of a road far longer than a car drives in these tests, started.
  CustomerSpawner* startSpawner(Config traffic) {
    // On a road of 5000 units no car reaches the exit while a test measures. This matters because
    // spawnTimes watches the size of the list, and a car leaving in the same frame would hide a
    // new one.
    CustomerSpawner* spawner = spawnerOn(road({{0.0f, 0.0f, 0.0f}, {5000.0f, 0.0f, 0.0f}}));
    spawner->initialize();
    spawner->setTraffic(traffic);
    return spawner;
  }

  // The game times at which the spawner's next `count` cars appear.
  static std::vector<double> spawnTimes(const CustomerSpawner& spawner, std::size_t count, double limit = 400.0) {
    // A result shorter than count means that the limit of game seconds ran out first. Times are
    // exact to one frame, since the list is looked at once after each step.
    std::vector<double> times;
    std::size_t seen = spawner.activeCustomers().size();
    const double start = engine::Time::timeAsDouble();
    while (times.size() < count && engine::Time::timeAsDouble() - start < limit) {
      step();
      if (spawner.activeCustomers().size() > seen) times.push_back(engine::Time::timeAsDouble());
      // The last size is followed downwards too, so a car that comes after a despawn is still
      // counted.
      seen = spawner.activeCustomers().size();
    }
    return times;
  }
};

struct WaitsCase {
  const char* name;
  int perMinute;
  std::size_t waits;
  float low;   // of each drawn wait
  float high;
};

// For a rate of n the waits are drawn between 30/n and 60/n seconds, so for 3 a minute from 10 to
// below 20. Three of them stay below 60 s together, and the filler at the end takes up the rest.
class SpawnCycleTest : public SpawnerTest, public ::testing::WithParamInterface<WaitsCase> {};

TEST_P(SpawnCycleTest, DrawnWaitsAndTheFillerMakeOneMinute) {
  const WaitsCase& c = GetParam();
  auto* spawner = spawnerOn(road({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}));
  // The spawner is not initialized here: setTraffic alone draws the waits.
  spawner->setTraffic({eTrafficType::Custom, 10, c.perMinute});
  const std::vector<float>& waits = spawner->waitSeconds();
  ASSERT_EQ(waits.size(), c.waits);
  // For a rate of 0 or less the loop does not run and the bounds in the table go unused. The
  // single wait then has to be the full 60 s, which the sum checks.
  for (int i = 0; i < c.perMinute; ++i) {
    EXPECT_GE(waits[i], c.low) << i;
    EXPECT_LT(waits[i], c.high) << i;
  }
  EXPECT_NEAR(std::accumulate(waits.begin(), waits.end(), 0.0f), 60.0f, 1e-4f);
}

const WaitsCase kWaits[] = {
    {"ThreeAMinute", 3, 4, 10.0f, 20.0f},
    {"OneAMinute", 1, 2, 30.0f, 60.0f},
    {"EightAMinute", 8, 9, 3.75f, 7.5f},
    {"NoneAMinuteIsOneWaitOfAMinute", 0, 1, 0.0f, 0.0f},
    {"BelowNone", -2, 1, 0.0f, 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Traffic, SpawnCycleTest, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

// Every wait of the cycle, the filler too, ends with a car, in order and again in the next
// cycle: n + 1 cars a minute.
TEST_F(SpawnerTest, EachWaitInTurnEndsWithACar) {
  for (int perMinute : {3, 0}) {
    SCOPED_TRACE(perMinute);
    CustomerSpawner* spawner = startSpawner({eTrafficType::Custom, 100, perMinute});
    // The waits are copied once and compared over two cycles, so the test also demands that the
    // second cycle reuses the drawn values instead of drawing new ones.
    const std::vector<float> waits = spawner->waitSeconds();
    // The wait begun before the new traffic runs at its old length; the cycle starts after it.
    spawnTimes(*spawner, 1);
    const std::size_t cars = 2 * waits.size();
    // Two cycles take 120 s of game time, so a limit of 130 s is enough.
    std::vector<double> times = spawnTimes(*spawner, cars, 130.0);
    ASSERT_EQ(times.size(), cars);
    // The old wait took place 0 of the cycle, so the first car measured ends waits[1]. With four
    // waits the cars end places 1, 2, 3, 0 and then the same again; with a single wait the
    // remainder is 0 each time.
    double previous = times.front() - waits[1 % waits.size()];
    for (std::size_t i = 0; i < cars; ++i) {
      EXPECT_NEAR(times[i] - previous, waits[(i + 1) % waits.size()], 1.0 / 32.0 + 1e-6) << i;
      previous = times[i];
    }
    spawner->Dispose();
  }
}

TEST_F(SpawnerTest, AFullSpawnerHoldsItsPlaceInTheCycleUntilACarLeaves) {
  CustomerSpawner* spawner = startSpawner({eTrafficType::Custom, 2, 3});
  const std::vector<float> waits = spawner->waitSeconds();
  ASSERT_EQ(spawnTimes(*spawner, 2).size(), 2u);
  // 90 s are longer than the whole cycle of 60 s, so waits that merely ran on would have brought a
  // car.
  EXPECT_TRUE(spawnTimes(*spawner, 1, 90.0).empty()) << "no car while the limit is reached";

  spawner->despawn(spawner->activeCustomers().front().get());
  const double left = engine::Time::timeAsDouble();
  const std::vector<double> next = spawnTimes(*spawner, 1);
  ASSERT_EQ(next.size(), 1u);
  // The two cars used places 0 and 1, so place 2 is next. It runs in full from the moment of the
  // despawn: a wait that had already run out behind the limit would bring a car at once.
  EXPECT_NEAR(next[0] - left, waits[2], 1.0 / 16.0) << "the full next wait of the cycle";
}

TEST_F(SpawnerTest, ASpawnedCarDrivesItsRouteFromTheFirstWaypointToTheLast) {
  CustomerSpawner* spawner = startSpawner({eTrafficType::Custom, 10, 3});
  ASSERT_EQ(spawnTimes(*spawner, 1).size(), 1u);
  const Customer* customer = spawner->activeCustomers().front().get();
  EXPECT_EQ(customer->curState(), static_cast<int>(Customer::eState::Move));
  EXPECT_EQ(customer->path().nodes(),
            (std::vector<engine::Vector3>{{0.0f, 0.0f, 0.0f}, {5000.0f, 0.0f, 0.0f}}));
  EXPECT_EQ(customer->transform()->parent(), spawner->transform()) << "cars live under their spawner";
  ASSERT_NE(customer->model(), nullptr);
  EXPECT_EQ(customer->model()->poolName(), "Car_01");
}

TEST_F(SpawnerTest, ACustomSubTrafficStopsTheSubSpawners) {
  auto* system = addContent<CustomerSystem>("CustomerSystem");
  CustomerSpawner* sub = spawnerOn(road({{0.0f, 0.0f, 0.0f}, {5000.0f, 0.0f, 0.0f}}));
  system->addSubSpawner(sub);
  system->initialize();
  system->setSubTraffics(eTrafficType::Light);
  EXPECT_EQ(sub->trafficConfig(), Config(eTrafficType::Light));
  // Light stands for 5 cars a minute, which makes five drawn waits and the filler.
  EXPECT_EQ(sub->waitSeconds().size(), 6u);

  system->setSubTraffics(eTrafficType::Custom);
  EXPECT_EQ(sub->trafficConfig(), Config(eTrafficType::Custom));
  // Two cars are asked for and one comes. The wait already running ends with a car, and after that
  // the limit of 0 is reached.
  EXPECT_EQ(spawnTimes(*sub, 2, 150.0).size(), 1u) << "only the wait under way still ends with a car";
}

// The harbour starts while the Car booster (7.8 cars a minute, 900 s) runs, 1 s before its end.
TEST_F(SpawnerTest, TheCarBoosterHoldsTheMainTrafficUntilItEnds) {
  BoosterData* booster = db<BoosterDB>().get(1, eBooster::Car);
  // The booster is made to have started 899 s ago, which leaves 1 s of its 900 s, or 32 frames.
  booster->startSchedule(recordClockNow().addSeconds(-899.0));
  CoreGame& game = startHarbour();
  CustomerSystem* system = game.customerSystem();
  CustomerSpawner* main = system->mainSpawner();
  // The rate of 7.8 is cut to the whole number 7, which gives seven drawn waits and the filler,
  // eight in all.
  EXPECT_EQ(main->trafficConfig(), Config(eTrafficType::Custom, 20, 7));
  EXPECT_EQ(main->trafficType(), eTrafficType::Custom);
  EXPECT_EQ(main->waitSeconds().size(), 8u);
  for (const auto& sub : system->subSpawners()) EXPECT_EQ(sub->trafficConfig(), Config(eTrafficType::Light));

  // Both ways of setting the traffic are tried. Neither is kept for later either, since the
  // traffic after the booster is the stalls' rate.
  system->setMainTraffic({eTrafficType::Custom, 10, 4});
  system->setMainTraffic(eTrafficType::Heavy);
  EXPECT_EQ(main->trafficConfig(), Config(eTrafficType::Custom, 20, 7)) << "ignored while the booster runs";

  // 64 frames are twice the time the booster has left, so the loop ends even if the booster does
  // not. This local name hides the fixture's frames() helper, hence the single steps.
  int frames = 0;
  while (!booster->isScheduleDone() && frames++ < 64) {
    EXPECT_EQ(main->trafficConfig(), Config(eTrafficType::Custom, 20, 7));
    step();
  }
  EXPECT_TRUE(booster->isScheduleDone());
  // The loop saw the booster's traffic before each step and no step follows it, so the change must
  // happen in the very frame in which the schedule is done.
  EXPECT_EQ(main->trafficConfig(), Config(eTrafficType::Custom, 10, 2)) << "the stalls' rate in the frame it ends";
  EXPECT_EQ(main->waitSeconds().size(), 3u);
}

TEST_F(SpawnerTest, WithoutTheBoosterTheMainTrafficIsTheStallsRate) {
  CoreGame& game = startHarbour();
  EXPECT_EQ(game.customerSystem()->mainSpawner()->trafficConfig(), Config(eTrafficType::Custom, 10, 2));
  // The same kind of call that a running booster ignores takes effect here.
  game.customerSystem()->setMainTraffic(eTrafficType::Normal);
  EXPECT_EQ(game.customerSystem()->mainSpawner()->trafficConfig(), Config(eTrafficType::Normal));
}

}  // namespace
