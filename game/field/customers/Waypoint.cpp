/*
 * Gives a waypoint's world position, and its recorded predecessor only while its stamp matches the
 * latest search.
 */
#include "game/field/customers/Waypoint.h"

#include "engine/objects/Transform.h"
#include "game/field/customers/WaypointRouteManager.h"

Waypoint* Waypoint::prevNode() const {
  return m_search == WaypointRouteManager::lastSearch() ? m_prevNode.get() : nullptr;
}

engine::Vector3 Waypoint::position() const { return transform()->position(); }
