#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/motion/BoxCollider.h"
#include "engine/objects/GameObject.h"
#include "game/field/customers/AdCustomerSystem.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/customers/CustomerSpawner.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/customers/Entrance.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/customers/WaypointRoute.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldLayout.h"
#include "game/field/root/FieldTemplates.h"
#include "game/field/stalls/Stall.h"

namespace {

// The roads of the field (FieldLayout): the main road runs west to east in front of the
// stalls' trigger volumes, between them and the carts' lane; the entrance point lies on it west
// of the market, and the entrance's trigger volume just before it, short enough that a car
// standing behind a parked ticket holder stays outside. From the entrance point the market
// lane runs east on the same line past the stalls' waypoints (each a branch up the street) and
// joins the main road again beyond the market, so no paired or leaving customer crosses the
// trigger again. Cars come and go well off the screen's edges. The ad car's road lies between
// the quay and the carts' lane, the passing roads behind the stalls.
constexpr float kMainRoad = FieldLayout::Street - 3.0f;
constexpr float kMarketLane = kMainRoad;
constexpr float kAdRoad = FieldLayout::Quay + 4.0f;
constexpr engine::Vector3 kMainSpawn{-55.0f, 0.0f, kMainRoad};
constexpr engine::Vector3 kEntranceTurn{-24.0f, 0.0f, kMainRoad};
constexpr engine::Vector3 kEntrancePoint{-19.0f, 0.0f, kMainRoad};
constexpr engine::Vector3 kMarketEnd{17.5f, 0.0f, kMarketLane};
constexpr engine::Vector3 kMainRejoin{22.0f, 0.0f, kMainRoad};
constexpr engine::Vector3 kMainExit{55.0f, 0.0f, kMainRoad};
// Its west edge 1.2 before the entrance point: a follower's centre stands 2 behind the
// parked car (a truck's 3), its volume reaching 0.5 further.
constexpr engine::Vector3 kEntranceTriggerSize{2.4f, 4.0f, 4.0f};
constexpr engine::Vector3 kAdEnter{-55.0f, 0.0f, kAdRoad};
constexpr engine::Vector3 kAdStop{-20.0f, 0.0f, kAdRoad};
constexpr engine::Vector3 kAdExit{55.0f, 0.0f, kAdRoad};
constexpr float kWestbound = 21.0f;
constexpr float kEastbound = 24.0f;
constexpr std::string_view kCarModels[] = {"Model/Car/Car_01", "Model/Car/Car_02", "Model/Car/Car_03",
                                           "Model/Car/Car_04"};

Waypoint* waypoint(engine::GameObject& parent, std::string_view name, engine::Vector3 at) {
  return FieldTemplates::child(parent, name, at).addComponent<Waypoint>();
}

// A route of waypoints at those points, each linked to the next.
WaypointRoute* route(engine::GameObject& parent, std::string_view name, std::vector<engine::Vector3> points) {
  engine::GameObject& object = FieldTemplates::child(parent, name, {0.0f, 0.0f, 0.0f});
  auto* road = object.addComponent<WaypointRoute>();
  Waypoint* previous = nullptr;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Waypoint* point = waypoint(object, engine::format("Waypoint_{0}", static_cast<int>(i)), points[i]);
    point->setParentRoute(road);
    road->addWaypoint(point);
    if (previous) previous->setNextWayPoint(point);
    previous = point;
  }
  return road;
}

CustomerSpawner* spawner(engine::GameObject& parent, std::string_view name, WaypointRoute* road, bool stallRoute,
                         Entrance* entrance) {
  auto* spawner = FieldTemplates::child(parent, name, {0.0f, 0.0f, 0.0f}).addComponent<CustomerSpawner>();
  spawner->setIsStallRoute(stallRoute);
  spawner->setEntrance(entrance);
  spawner->setRoute(road);
  spawner->setCustomerTemplate(engine::Templates::find("Field/Customer"));
  for (std::string_view car : kCarModels) spawner->addCarTemplate(engine::Templates::find(car));
  return spawner;
}

// The stalls' waypoints west to east, each a branch of the market lane at its x that leads
// back onto the lane at the next one.
void linkStalls(const StallDictionary& stalls, engine::GameObject& lane, WaypointRoute& market, Waypoint& entrance,
                Waypoint& end) {
  std::vector<Waypoint*> stops;
  for (const auto& [id, stall] : stalls) {
    if (stall && stall->stallWaypoint()) stops.push_back(stall->stallWaypoint());
  }
  std::sort(stops.begin(), stops.end(),
            [](const Waypoint* a, const Waypoint* b) { return a->position().x < b->position().x; });
  Waypoint* previous = &entrance;
  Waypoint* previousStop = nullptr;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    Waypoint* point = waypoint(lane, engine::format("Lane_{0}", static_cast<int>(i)),
                               {stops[i]->position().x, 0.0f, kMarketLane});
    point->setParentRoute(&market);
    market.addWaypoint(point);
    previous->setNextWayPoint(point);
    if (previousStop) previousStop->addNewRouteWaypoint(point);
    point->addNewRouteWaypoint(stops[i]);
    previous = point;
    previousStop = stops[i];
  }
  end.setParentRoute(&market);
  market.addWaypoint(&end);
  previous->setNextWayPoint(&end);
  if (previousStop) previousStop->addNewRouteWaypoint(&end);
}

}  // namespace

// The traffic of the field scene: the main road with the entrance and the market lane past
// every stall of the root's map, the two passing roads, the ad car's road, the customer
// system (main spawner on the main road, a sub spawner on each passing road), the ad car
// and the ad gold offer, all handed to the root.
void FieldTemplates::buildTraffic(CoreGame& game) {
  engine::GameObject* holder = engine::GameObject::create("Traffic");
  TemplateBuild build(*holder);

  WaypointRoute* mainRoad = route(*holder, "MainRoad", {kMainSpawn, kEntranceTurn, kMainRejoin, kMainExit});
  engine::GameObject& laneObject = child(*holder, "MarketLane", {0.0f, 0.0f, 0.0f});
  auto* market = laneObject.addComponent<WaypointRoute>();
  Waypoint* entrancePoint = waypoint(laneObject, "EntrancePoint", kEntrancePoint);
  entrancePoint->setParentRoute(market);
  market->addWaypoint(entrancePoint);
  Waypoint* marketEnd = waypoint(laneObject, "MarketEnd", kMarketEnd);
  linkStalls(game.stalls(), laneObject, *market, *entrancePoint, *marketEnd);
  const std::vector<engine::Ref<Waypoint>>& mainPoints = mainRoad->waypoints();
  mainPoints[1]->addNewRouteWaypoint(entrancePoint);
  marketEnd->addNewRouteWaypoint(mainPoints[2].get());

  WaypointRoute* westbound = route(*holder, "WestboundRoad", {{60.0f, 0.0f, kWestbound}, {-60.0f, 0.0f, kWestbound}});
  WaypointRoute* eastbound = route(*holder, "EastboundRoad", {{-60.0f, 0.0f, kEastbound}, {60.0f, 0.0f, kEastbound}});
  WaypointRoute* adRoad = route(*holder, "AdRoad", {kAdEnter, kAdStop, kAdExit});

  engine::GameObject& entranceObject = child(*holder, "Entrance", kEntrancePoint);
  auto* volume = entranceObject.addComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  volume->size = kEntranceTriggerSize;
  auto* entrance = entranceObject.addComponent<Entrance>();
  entrance->setEntrancePoint(entrancePoint);
  game.setEntrance(entrance);

  engine::GameObject& systemObject = child(*holder, "CustomerSystem", {0.0f, 0.0f, 0.0f});
  auto* customers = systemObject.addComponent<CustomerSystem>();
  customers->setMainSpawner(spawner(systemObject, "MainSpawner", mainRoad, true, entrance));
  customers->addSubSpawner(spawner(systemObject, "WestboundSpawner", westbound, false, nullptr));
  customers->addSubSpawner(spawner(systemObject, "EastboundSpawner", eastbound, false, nullptr));
  game.setCustomerSystem(customers);

  auto* adCars = child(*holder, "AdCustomerSystem", {0.0f, 0.0f, 0.0f}).addComponent<AdCustomerSystem>();
  const std::vector<engine::Ref<Waypoint>>& adPoints = adRoad->waypoints();
  adCars->setWaypoints(adPoints[0].get(), adPoints[1].get(), adPoints[2].get());
  adCars->setRoute(adRoad);
  adCars->setAdCustomerTemplate(engine::Templates::find("Field/AdCustomer"));
  for (std::string_view car : kCarModels) adCars->addCarTemplate(engine::Templates::find(car));
  game.setAdCustomerSystem(adCars);

  game.setAdGoldRewardSystem(child(*holder, "AdGoldRewardSystem", {0.0f, 0.0f, 0.0f}).addComponent<AdGoldRewardSystem>());
}
