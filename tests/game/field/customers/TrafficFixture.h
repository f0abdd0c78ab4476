#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"
#include "game/field/customers/Customer.h"
#include "game/field/customers/CustomerSpawner.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/customers/WaypointRoute.h"
#include "tests/game/field/FieldFixture.h"

class Entrance;
class Stall;

namespace field_test {

// The field fixture with roads, cars and stalls made by hand, as the editor would place them.
// Cars are copies of the shipped customer template (top speed 4, a solid sphere of radius
// 0.5) with the Car_01 model (tail 2 behind its centre).
class TrafficTest : public FieldTest {
 protected:
  static Waypoint* point(engine::Vector3 at, std::string_view name = "Waypoint");
  // A route through the points, each linked to the next.
  static WaypointRoute* road(const std::vector<engine::Vector3>& points);
  // A spawner of that route with the customer template and Car_01.
  static CustomerSpawner* spawnerOn(WaypointRoute* route, bool stallRoute = false, Entrance* entrance = nullptr);
  // A car at the spawn waypoint, initialised with those ends; a despawn destroys it and is
  // counted in `despawns`.
  Customer* car(Waypoint* spawn, Waypoint* exit);
  // A stall of that id at the waypoint, activated, its record holding that stock, in the
  // loaded harbour's map.
  Stall* stall(int id, Waypoint* at, int stock);

  int despawns = 0;
};

}  // namespace field_test
