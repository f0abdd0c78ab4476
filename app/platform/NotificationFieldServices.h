#pragma once

#include "game/data/ports/FieldServices.h"

// The harbour's notification calls (its pause and return) on the app's local notifications:
// the five schedules of NotificationHelper when the app leaves the running harbour, the two
// cancels of NotificationManager when it returns. The other members of the port answer as
// the port's base does: the app shell installs this one with `install`, or derives from it
// to add the tutorial and loading-screen members and installs that instead.
class NotificationFieldServices : public FieldServices {
 public:
  void sendDinnerNotify() override;
  void sendHeartNotify() override;
  void sendBuildCompleteNotify() override;
  void sendOfflineRewardNotify() override;
  void sendOfflineNotify() override;
  void cancelAllScheduledNotifications() override;
  void cancelAllNotifications() override;

  // Installs one kept for the life of the app.
  static void install();
};
