/*
 * Runs the platform start-up in two halves joined by a single shared state. The first half stores
 * the callback and starts the services; the second runs once, by whichever route reaches it first,
 * and brings up notifications and the social manager before calling back.
 */
#include "app/platform/PlatformStartup.h"

#include <utility>

#include "app/platform/GameSocialManager.h"
#include "app/platform/GamingServicesManager.h"
#include "app/platform/NotificationManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/ServiceAnswers.h"
#include "game/data/services/AnalyticsHelper.h"

namespace {

struct StartState {
  bool finished = false;
  std::function<void()> onReady;
};

// One start per run of the app; the engine's reset is a new run.
StartState& state() {
  static StartState instance;
  // The static's initialiser runs once, so the hook is added once however often state() is called.
  static const bool hooked = (engine::Runtime::addResetHook([] { instance = StartState(); }), true);
  (void)hooked;
  return instance;
}

}  // namespace

void PlatformStartup::start(std::function<void()> onReady) {
  // Stored before analytics starts, since finish takes it from the state.
  state().onReady = std::move(onReady);
  GamingServicesManager::instance();
  AnalyticsHelper::initialize([] { engine::postServiceAnswer(&PlatformStartup::finish); });
}

void PlatformStartup::finish() {
  StartState& s = state();
  if (s.finished) return;
  // Set before the work, so a call to finish from inside onReady returns at once.
  s.finished = true;
  NotificationManager::instance()->initialize({gameChannel()});
  GameSocialManager::instance()->initialize();
  // Moved to a local, so the shared state no longer holds the callback while it runs.
  std::function<void()> onReady = std::move(s.onReady);
  if (onReady) onReady();
}

bool PlatformStartup::isFinished() { return state().finished; }

NotificationChannel PlatformStartup::gameChannel() {
  return NotificationChannel(std::string(NotificationManager::defaultChannel), "Default_Channel", "Generic notifications");
}

void PlatformStartup::cancelAllNotifications() {
  NotificationManager::instance()->cancelAllScheduledNotifications();
  NotificationManager::instance()->cancelAllNotifications();
}
