#pragma once

#include <functional>

#include "app/platform/NotificationChannel.h"

// What the start and init scenes ask of the platform services.
//
// Start: `start` creates GamingServicesManager (the gaming services start on their own) and
// starts analytics. The analytics completion arrives on a service thread, also when the
// service is unavailable; it is handed to the main thread, where `finish` runs in a later
// frame: the notification channel is registered (NotificationManager::initialize with
// `gameChannel`), the saved-games platform starts (GameSocialManager::initialize), and then
// `onReady` runs: the start scene loads "Init" there. A start scene that stops waiting for
// analytics (a time limit) calls `finish` itself; whichever comes first does the work, and
// the other does nothing.
//
// Init: once the design tables have loaded, `cancelAllNotifications` drops every scheduled
// and then every shown notification.
class PlatformStartup {
 public:
  static void start(std::function<void()> onReady);
  static void finish();
  static bool isFinished();

  // "channel_01", "Default_Channel", "Generic notifications" with the channel defaults.
  static NotificationChannel gameChannel();

  static void cancelAllNotifications();
};
