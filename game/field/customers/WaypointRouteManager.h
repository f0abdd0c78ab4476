#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"
#include "framework/core/singletons/MonoSingleton.h"

class Waypoint;
class WaypointRoute;

// The routes of the field, and the path search along which cars steer from one waypoint to
// another.
//
// The search is breadth first over the waypoint links: from each waypoint its route's next
// one first, then its branches in list order. The path is the one with the fewest links; of
// equally short ones the first found. Only the links this same search recorded count, so a
// search that starts where an earlier one passed still begins at its start. An end the
// search cannot reach gives the end alone; a start equal to the end gives that waypoint
// alone. A search runs once per leg of a trip, never per frame.
class WaypointRouteManager : public Tamlib::MonoSingleton<WaypointRouteManager> {
 public:
  const std::vector<engine::Ref<WaypointRoute>>& routes() const { return m_routes; }

  // Takes every active route of the loaded scenes.
  void collectRoutes();

  // The waypoints of the path from start to end, in driving order; empty (logged) when
  // either is missing.
  static std::vector<Waypoint*> findPathBFS(Waypoint* start, Waypoint* end);
  // The world positions of those waypoints, in the same order.
  static std::vector<engine::Vector3> findVectorPathBFS(Waypoint* start, Waypoint* end);

  // The number of the latest search (0 before any); a waypoint's predecessor counts only for it.
  static std::uint64_t lastSearch() { return s_lastSearch; }

 private:
  static std::vector<Waypoint*> backtrackToPath(Waypoint* end);

  std::vector<engine::Ref<WaypointRoute>> m_routes;
  static inline std::uint64_t s_lastSearch = 0;
};
