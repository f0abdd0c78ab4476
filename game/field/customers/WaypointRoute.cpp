/*
 * Keeps a route's waypoints in the order they are added; with a single waypoint, both ends are the
 * same one.
 */
#include "game/field/customers/WaypointRoute.h"

#include "game/field/customers/Waypoint.h"

Waypoint* WaypointRoute::firstWaypoint() const { return m_waypoints.empty() ? nullptr : m_waypoints.front().get(); }

Waypoint* WaypointRoute::lastWaypoint() const { return m_waypoints.empty() ? nullptr : m_waypoints.back().get(); }

void WaypointRoute::addWaypoint(Waypoint* waypoint) { m_waypoints.emplace_back(waypoint); }
