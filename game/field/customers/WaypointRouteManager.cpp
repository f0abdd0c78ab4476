#include "game/field/customers/WaypointRouteManager.h"

void WaypointRouteManager::collectRoutes() {}
