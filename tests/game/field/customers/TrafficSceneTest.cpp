#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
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

// A stall is activated but never frees itself: the visitors queue at the entrance. The head
// takes the ticket and parks at the entrance point; every car behind stands in line behind it,
// outside the trigger volume, so none is dropped from the queue.
TEST_F(TrafficSceneTest, VisitorsQueueBehindTheTicketHolderWithoutBeingDropped) {
  CoreGame& game = loadHarbour();
  stall(301, point({0.0f, 0.0f, -36.0f}), 0);
  game.initialize();
  const CustomerSpawner* main = game.customerSystem()->mainSpawner();
  frames(32 * 100);

  const std::vector<engine::Ref<Customer>>& queue = game.entrance()->visitor();
  ASSERT_GE(queue.size(), 5u);
  EXPECT_EQ(queue.size(), main->activeCustomers().size()) << "every car of the main road is in the queue";
  const Customer* head = queue.front().get();
  EXPECT_TRUE(head->hasTicket());
  EXPECT_EQ(head->curState(), static_cast<int>(Customer::eState::None));
  const engine::Vector3 entrancePoint = game.entrance()->entrancePoint()->position();
  EXPECT_LT((head->transform()->position() - entrancePoint).magnitude(), 0.1f);
  float ahead = head->transform()->position().x;
  for (std::size_t i = 1; i < queue.size(); ++i) {
    SCOPED_TRACE(i);
    const Customer* car = queue[i].get();
    EXPECT_FALSE(car->hasTicket());
    EXPECT_EQ(car->guideCustomer(), queue[i - 1].get());
    EXPECT_LT(car->transform()->position().x, ahead - 1.9f) << "behind the car ahead";
    ahead = car->transform()->position().x;
  }
  EXPECT_EQ(queue.back()->curState(), static_cast<int>(Customer::eState::GuideWait)) << "the whole line stands";
}

}  // namespace
