#pragma once

class NotificationData;

// What the notification manager asks of a device's local notifications.
class INotificationPlatform {
 public:
  virtual ~INotificationPlatform() = default;

  virtual void sendNotification(const NotificationData& data) = 0;
  // One scheduled notification, by id.
  virtual void cancelNotification(int id) = 0;
  // One shown notification, by id.
  virtual void dismissNotification(int id) = 0;
  virtual void cancelAllScheduledNotifications() = 0;
  virtual void dismissAllDisplayedNotifications() = 0;
  // Scheduled and shown.
  virtual void cancelAllNotifiCations() = 0;
};
