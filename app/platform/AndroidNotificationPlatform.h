#pragma once

#include "app/platform/INotificationPlatform.h"

// Local notifications through the device's notification centre with channels.
class AndroidNotificationPlatform : public INotificationPlatform {
 public:
  // Schedules the notification on its channel: fire time the tamper-resistant clock's now
  // plus the interval, repeating when a repeat interval is set, icons "icon_small" and
  // "icon_large", the time stamp shown, not shown while the app is in the foreground. The
  // data must be an AndroidNotificationData; any other is refused (logged). The id the
  // centre returns is not kept.
  void sendNotification(const NotificationData& data) override;
  void cancelNotification(int id) override;
  void dismissNotification(int id) override;
  void cancelAllScheduledNotifications() override;
  void dismissAllDisplayedNotifications() override;
  void cancelAllNotifiCations() override;
};
