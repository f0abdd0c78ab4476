#pragma once

#include "framework/core/singletons/MonoSingleton.h"

// The routes of the field, along which cars steer. So far only what the harbour root calls.
class WaypointRouteManager : public Tamlib::MonoSingleton<WaypointRouteManager> {
 public:
  // Takes every active route of the loaded scenes.
  void collectRoutes();
};
