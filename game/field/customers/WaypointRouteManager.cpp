/*
 * Finds car paths breadth first over the waypoint links. Each search takes a new number and stamps
 * it, with the predecessor, on the waypoints it reaches, so nothing needs clearing between
 * searches. The stamps and the queue are shared, so a path must be traced back before the next
 * search starts.
 */
#include "game/field/customers/WaypointRouteManager.h"

#include <algorithm>

#include "engine/base/FailIf.h"
#include "engine/objects/GameObject.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/customers/WaypointRoute.h"

namespace {

// The search's first-in-first-out queue, kept between searches so that it keeps its room.
std::vector<Waypoint*>& searchQueue() {
  static std::vector<Waypoint*> queue;
  return queue;
}

}  // namespace

void WaypointRouteManager::collectRoutes() {
  // Emptied first, so collecting again does not list a route twice.
  m_routes.clear();
  for (WaypointRoute* route : engine::Object::findObjectsOfType<WaypointRoute>()) m_routes.emplace_back(route);
}

std::vector<Waypoint*> WaypointRouteManager::findPathBFS(Waypoint* start, Waypoint* end) {
  HARBOUR_FAIL_IF(!start || !end, {}, "A path search needs a start and an end waypoint");
  const std::uint64_t search = ++s_lastSearch;
  std::vector<Waypoint*>& queue = searchQueue();
  queue.clear();
  start->m_search = search;
  start->m_prevNode = nullptr;
  queue.push_back(start);
  // Goes by index because reach() appends to the queue, which can reallocate it and would
  // invalidate iterators.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    Waypoint* at = queue[head];
    if (at == end) break;
    auto reach = [&](Waypoint* next) {
      // The first arrival wins: if S leads to A and then B, and both lead to E, E keeps A and the
      // path is S, A, E.
      if (!next || next->m_search == search) return;
      next->m_search = search;
      next->m_prevNode = at;
      queue.push_back(next);
    };
    reach(at->nextWayPoint());
    for (const engine::Ref<Waypoint>& branch : at->newRouteWaypoints()) reach(branch.get());
  }
  return backtrackToPath(end);
}

std::vector<Waypoint*> WaypointRouteManager::backtrackToPath(Waypoint* end) {
  std::vector<Waypoint*> path;
  // An end this search did not reach has no current predecessor, so the loop stops after adding
  // it.
  for (Waypoint* at = end; at; at = at->prevNode()) path.push_back(at);
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<engine::Vector3> WaypointRouteManager::findVectorPathBFS(Waypoint* start, Waypoint* end) {
  std::vector<engine::Vector3> positions;
  for (const Waypoint* waypoint : findPathBFS(start, end)) positions.push_back(waypoint->position());
  return positions;
}
