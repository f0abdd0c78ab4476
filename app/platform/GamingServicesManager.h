#pragma once

#include "framework/core/singletons/MonoSingleton.h"

// Starts the gaming-services core, environment "production", when its object is created,
// and only logs the outcome: one line on success, one failure line with the reason when the
// start-up fails or cannot begin. Nothing in the game waits for the gaming services. The
// start scene creates it (instance()).
class GamingServicesManager : public Tamlib::MonoSingleton<GamingServicesManager> {
 public:
  void awake() override;
};
