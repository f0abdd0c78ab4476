/*
 * Passes the port's notification calls straight on to the static schedules and to the notification
 * manager, and keeps no state of its own.
 */
#include "app/platform/NotificationFieldServices.h"

#include "app/platform/NotificationHelper.h"
#include "app/platform/NotificationManager.h"

void NotificationFieldServices::sendDinnerNotify() { NotificationHelper::sendDinnerNotify(); }
void NotificationFieldServices::sendHeartNotify() { NotificationHelper::sendHeartNotify(); }
void NotificationFieldServices::sendBuildCompleteNotify() { NotificationHelper::sendBuildCompleteNotify(); }
void NotificationFieldServices::sendOfflineRewardNotify() { NotificationHelper::sendOfflineRewardNotify(); }
void NotificationFieldServices::sendOfflineNotify() { NotificationHelper::sendOfflineNotify(); }

void NotificationFieldServices::cancelAllScheduledNotifications() {
  NotificationManager::instance()->cancelAllScheduledNotifications();
}

void NotificationFieldServices::cancelAllNotifications() { NotificationManager::instance()->cancelAllNotifications(); }

void NotificationFieldServices::install() {
  // Static because the port is handed its address, which must stay valid after this returns; a
  // repeated install hands over the same object.
  static NotificationFieldServices services;
  FieldServices::install(&services);
}
