#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "game/field/customers/WaypointRoute.h"

// A point of the field's car routes, placed in the scene. Its links are the editor's values:
// the next waypoint of its own route (none at a route's end) and the waypoints that branch
// off here into other routes (a stall's waypoint, the entrance point). A stall's waypoint is
// where its buying customer stops.
//
// The path search (WaypointRouteManager) leaves on each waypoint it reaches the one it came
// from; prevNode() reads it only for the waypoint's latest search, so a search never follows
// a link an earlier one left behind.
class Waypoint : public engine::MonoBehaviour {
 public:
  WaypointRoute* parentRoute() const { return m_parentRoute.get(); }
  Waypoint* nextWayPoint() const { return m_nextWayPoint.get(); }
  const std::vector<engine::Ref<Waypoint>>& newRouteWaypoints() const { return m_newRouteWaypoints; }
  // The waypoint from which the latest search first reached this one; none for its start and
  // for a waypoint it did not reach.
  Waypoint* prevNode() const;
  // The world position.
  engine::Vector3 position() const;

  // The editor's values.
  void setParentRoute(WaypointRoute* route) { m_parentRoute = route; }
  void setNextWayPoint(Waypoint* next) { m_nextWayPoint = next; }
  void addNewRouteWaypoint(Waypoint* branch) { m_newRouteWaypoints.emplace_back(branch); }

 private:
  friend class WaypointRouteManager;

  engine::Ref<WaypointRoute> m_parentRoute;
  engine::Ref<Waypoint> m_nextWayPoint;
  std::vector<engine::Ref<Waypoint>> m_newRouteWaypoints;
  engine::Ref<Waypoint> m_prevNode;
  // The search that last reached this waypoint (0: none yet).
  std::uint64_t m_search = 0;
};
