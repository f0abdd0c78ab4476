/*
 * Builds small traffic scenes in code for the customer tests. Points become waypoints, road()
 * links them into a route, spawnerOn() hands such a route to a spawner, and car() and stall() put
 * a single car or stall at given waypoints. Templates are looked up by path, so the fixture must
 * have them loaded before a spawner or car is made.
 */
#include "tests/game/field/customers/TrafficFixture.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/objects/GameObject.h"
#include "game/data/records/field/StallDB.h"
#include "game/field/root/CoreGame.h"
#include "game/field/stalls/Stall.h"

namespace field_test {

Waypoint* TrafficTest::point(engine::Vector3 at, std::string_view name) {
  engine::GameObject* object = engine::GameObject::create(std::string(name));
  object->transform()->setPosition(at);
  return object->addComponent<Waypoint>();
}

WaypointRoute* TrafficTest::road(const std::vector<engine::Vector3>& points) {
  auto* route = engine::GameObject::create("Road")->addComponent<WaypointRoute>();
  Waypoint* previous = nullptr;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Waypoint* at = point(points[i], engine::format("Waypoint_{0}", static_cast<int>(i)));
    at->setParentRoute(route);
    route->addWaypoint(at);
    // The first point has no predecessor, so three points give two links, 0 to 1 and 1 to 2. An
    // empty list gives a route without waypoints.
    if (previous) previous->setNextWayPoint(at);
    previous = at;
  }
  return route;
}

CustomerSpawner* TrafficTest::spawnerOn(WaypointRoute* route, bool stallRoute, Entrance* entrance) {
  auto* spawner = engine::GameObject::create("Spawner")->addComponent<CustomerSpawner>();
  spawner->setRoute(route);
  spawner->setIsStallRoute(stallRoute);
  spawner->setEntrance(entrance);
  spawner->setCustomerTemplate(engine::Templates::find("Field/Customer"));
  spawner->addCarTemplate(engine::Templates::find("Model/Car/Car_01"));
  return spawner;
}

Customer* TrafficTest::car(Waypoint* spawn, Waypoint* exit) {
  engine::GameObject* object = engine::Templates::find("Field/Customer")->instantiate();
  object->transform()->setPosition(spawn->position());
  auto* customer = object->getComponent<Customer>();
  // The callback captures the fixture, so the car must not despawn after the test object is gone.
  // The count goes up first, then the car is disposed while its game object still exists.
  customer->initialize("Car_01", spawn, exit, [this](Customer* gone) {
    ++despawns;
    gone->Dispose();
    engine::Object::destroy(gone->gameObject());
  });
  return customer;
}

Stall* TrafficTest::stall(int id, Waypoint* at, int stock) {
  StallDB& stalls = db<StallDB>();
  if (!stalls.get(id)) stalls.add(id);
  StallData* record = stalls.get(id);
  record->activated = true;
  record->increaseAmount(stock);
  auto* stall = addContent<Stall>(engine::format("Stall_{0}", id));
  stall->setStallId(id);
  stall->setStallWaypoint(at);
  // The id and waypoint are set before activation, and the stall joins the harbour's map last, so
  // a lookup by id finds it already active.
  stall->activate(false);
  harbour().stalls().add(id, stall);
  return stall;
}

}  // namespace field_test
