#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "game/data/records/field/StallDB.h"
#include "game/field/customers/AdCustomerSystem.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/customers/Entrance.h"
#include "game/field/customers/WaypointRouteManager.h"
#include "game/field/root/CoreGame.h"
#include "game/field/stalls/Stall.h"
#include "tests/game/field/customers/TrafficFixture.h"

namespace {

using field_test::TrafficTest;

std::string nameOf(const Waypoint* point) {
  const engine::Transform* parent = point->transform()->parent();
  return (parent ? parent->gameObject()->name() + "/" : "") + point->gameObject()->name();
}

// The path of the search runs from start to end (one that cannot reach its end gives the end
// alone).
::testing::AssertionResult reaches(Waypoint* from, Waypoint* to) {
  if (!from || !to) return ::testing::AssertionFailure() << "a waypoint is missing";
  const std::vector<Waypoint*> path = WaypointRouteManager::findPathBFS(from, to);
  if (path.front() != from || path.back() != to) {
    return ::testing::AssertionFailure() << nameOf(from) << " does not reach " << nameOf(to);
  }
  return ::testing::AssertionSuccess();
}

class TrafficSceneTest : public TrafficTest {};

// Every leg a car of the scene drives: the main road's cars to the exit, to the entrance
// point and (over it) to every stall, from every stall to the exit; the passing roads; the ad
// car's three legs.
TEST_F(TrafficSceneTest, EveryTripOfTheSceneIsReachable) {
  CoreGame& game = loadHarbour();
  WaypointRouteManager::instance()->collectRoutes();
  const CustomerSystem* traffic = game.customerSystem();
  ASSERT_NE(traffic, nullptr);
  const CustomerSpawner* main = traffic->mainSpawner();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isStallRoute());
  Waypoint* spawn = main->route()->firstWaypoint();
  Waypoint* exit = main->route()->lastWaypoint();
  Waypoint* entrancePoint = game.entrance()->entrancePoint();
  EXPECT_TRUE(reaches(spawn, exit));
  EXPECT_EQ(WaypointRouteManager::findPathBFS(spawn, exit).size(), main->route()->waypoints().size())
      << "the main road's cars drive past the market";
  EXPECT_TRUE(reaches(spawn, entrancePoint));
  int stalls = 0;
  for (const auto& [id, stall] : game.stalls()) {
    SCOPED_TRACE(id);
    ++stalls;
    const std::vector<Waypoint*> there = WaypointRouteManager::findPathBFS(spawn, stall->stallWaypoint());
    EXPECT_NE(std::find(there.begin(), there.end(), entrancePoint), there.end()) << "over the entrance point";
    EXPECT_TRUE(reaches(spawn, stall->stallWaypoint()));
    const std::vector<Waypoint*> away = WaypointRouteManager::findPathBFS(stall->stallWaypoint(), exit);
    EXPECT_TRUE(reaches(stall->stallWaypoint(), exit));
    EXPECT_EQ(std::find(away.begin(), away.end(), entrancePoint), away.end()) << "not back past the entrance";
  }
  EXPECT_EQ(stalls, static_cast<int>(std::distance(game.stalls().begin(), game.stalls().end())));

  ASSERT_FALSE(traffic->subSpawners().empty());
  for (const auto& sub : traffic->subSpawners()) {
    EXPECT_FALSE(sub->isStallRoute());
    EXPECT_TRUE(reaches(sub->route()->firstWaypoint(), sub->route()->lastWaypoint()));
  }

  const AdCustomerSystem* ads = game.adCustomerSystem();
  ASSERT_NE(ads, nullptr);
  const WaypointRoute* adRoad = ads->route();
  ASSERT_NE(adRoad, nullptr);
  Waypoint* adEnter = adRoad->waypoints()[0].get();
  Waypoint* adStop = adRoad->waypoints()[1].get();
  Waypoint* adExit = adRoad->waypoints()[2].get();
  EXPECT_TRUE(reaches(adEnter, adStop));
  EXPECT_TRUE(reaches(adEnter, adExit));
  EXPECT_NE(game.adGoldRewardSystem(), nullptr);
}

// The scene's stall 2 is open without stock: each visitor it is paired with waits, leaves
// angry and frees it for the next. The head takes the ticket and parks at the entrance point;
// the cars behind (more than the stall serves) stand in line, outside the trigger volume, so none is dropped from the queue:
// every visitor is either still queued or has been paired with the stall.
TEST_F(TrafficSceneTest, VisitorsQueueAndAreServedInTurnWithoutADrop) {
  db<StallDB>().add(2);
  db<StallDB>().get(2)->activated = true;
  CoreGame& game = startHarbour();
  game.customerSystem()->setMainTraffic({eTrafficType::Custom, 10, 12});  // more than the stall serves
  const Entrance* entrance = game.entrance();
  std::vector<engine::Ref<Customer>> visitors;
  std::vector<bool> served;
  auto track = [&] {
    for (const auto& visitor : entrance->visitor()) {
      if (std::find(visitors.begin(), visitors.end(), visitor) == visitors.end()) {
        visitors.push_back(visitor);
        served.push_back(false);
      }
    }
    for (std::size_t i = 0; i < visitors.size(); ++i) {
      if (visitors[i] && visitors[i]->visitStall()) served[i] = true;
    }
  };
  bool queueFormed = false;
  for (int frame = 0; frame < 32 * 150; ++frame) {
    step();
    track();
    queueFormed = queueFormed || entrance->visitor().size() >= 3;
  }

  EXPECT_TRUE(queueFormed);
  int servedCount = 0;
  for (std::size_t i = 0; i < visitors.size(); ++i) {
    SCOPED_TRACE(i);
    const bool queued = std::find(entrance->visitor().begin(), entrance->visitor().end(), visitors[i]) !=
                        entrance->visitor().end();
    EXPECT_TRUE(served[i] || queued) << "a visitor left the queue without a stall";
    servedCount += served[i] ? 1 : 0;
  }
  EXPECT_GE(servedCount, 5);

  const std::vector<engine::Ref<Customer>>& queue = entrance->visitor();
  ASSERT_GE(queue.size(), 2u);
  float ahead = queue.front()->transform()->position().x;
  for (std::size_t i = 1; i < queue.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(queue[i]->hasTicket());
    EXPECT_LT(queue[i]->transform()->position().x, ahead - 1.9f) << "behind the car ahead";
    ahead = queue[i]->transform()->position().x;
  }
}

// The prestige reset disposes the stalls, the entrance and the ad car while a visitor holds
// the ticket; the entrance stays in use, and the first stall bought again is served.
TEST_F(TrafficSceneTest, AfterThePrestigeResetTheNextStallBoughtIsServed) {
  db<StallDB>().add(2);
  db<StallDB>().get(2)->activated = true;
  CoreGame& game = startHarbour();
  game.customerSystem()->setMainTraffic({eTrafficType::Custom, 10, 12});
  const Entrance* entrance = game.entrance();
  auto holderParked = [&] {
    return !entrance->visitor().empty() && entrance->visitor().front()->hasTicket() &&
           entrance->visitor().front()->curState() == static_cast<int>(Customer::eState::None);
  };
  ASSERT_GE(stepUntil(holderParked, 120.0f), 0.0f) << "a holder waits at the entrance for the busy stall";
  engine::Ref<Customer> holder = entrance->visitor().front();

  game.resetForPrestige();
  EXPECT_TRUE(entrance->canGiveTicket());
  EXPECT_FALSE(holder->hasTicket());
  EXPECT_EQ(game.adCustomerSystem()->activeCustomer(), nullptr);

  db<StallDB>().add(3);
  game.activateStall(3, false);
  Stall* rebuilt = game.getStall(3);
  std::vector<engine::Ref<Customer>> seen;
  auto served = [&] {
    for (const auto& visitor : entrance->visitor()) {
      if (std::find(seen.begin(), seen.end(), visitor) == seen.end()) seen.push_back(visitor);
    }
    return std::any_of(seen.begin(), seen.end(), [&](const engine::Ref<Customer>& c) {
      return c && c->visitStall() == rebuilt;
    });
  };
  EXPECT_GE(stepUntil(served, 120.0f), 0.0f) << "a new visitor takes a ticket and is paired with the new stall";
}

}  // namespace
