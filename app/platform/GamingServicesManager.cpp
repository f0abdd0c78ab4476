/*
 * Asks the gaming-services core to start as the singleton's object wakes, and turns whatever comes
 * back into a log line.
 */
#include "app/platform/GamingServicesManager.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/gaming/GamingServices.h"

void GamingServicesManager::awake() {
  Tamlib::MonoSingleton<GamingServicesManager>::awake();
  if (instance() != this) return;  // a duplicate starts nothing
  try {
    // The outcome comes on a thread of the service; the engine log takes lines from any thread.
    engine::GamingServices::initializeAsync(engine::InitializationOptions().setEnvironmentName("production"),
                                            [](bool succeeded, std::string reason) {
                                              // The callback captures nothing, so it does not
                                              // matter whether this object still exists when the
                                              // answer comes.
                                              if (succeeded) {
                                                engine::Log::log("GamingServices: the core has started");
                                              } else {
                                                engine::Log::error("GamingServices: the core could not start: " + reason);
                                              }
                                            });
  } catch (const std::exception& error) {
    // Only a throw from the call itself lands here and stops short of the caller of awake; a later
    // failure goes through the callback.
    engine::Log::error(std::string("GamingServices: the core could not start: ") + error.what());
  }
}
