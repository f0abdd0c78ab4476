#pragma once

#include <vector>

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"

class Waypoint;

// One route of the field's cars: its waypoints in driving order (the editor's values). A
// spawner's cars appear at the first and leave at the last.
class WaypointRoute : public engine::MonoBehaviour {
 public:
  const std::vector<engine::Ref<Waypoint>>& waypoints() const { return m_waypoints; }
  // The first and last waypoints; none for a route without any.
  Waypoint* firstWaypoint() const;
  Waypoint* lastWaypoint() const;

  // The editor's value.
  void addWaypoint(Waypoint* waypoint);

 private:
  std::vector<engine::Ref<Waypoint>> m_waypoints;
};
