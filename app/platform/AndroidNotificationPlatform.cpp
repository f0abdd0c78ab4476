/*
 * Translates the game's notification requests into calls on the notification centre. Sending
 * builds a LocalNotification from the data and schedules it on the data's channel; the other
 * methods forward directly, keeping notifications still scheduled apart from those already
 * displayed.
 */
#include "app/platform/AndroidNotificationPlatform.h"

#include "app/platform/NotificationData.h"
#include "engine/base/Log.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/services/notifications/NotificationCenter.h"

void AndroidNotificationPlatform::sendNotification(const NotificationData& data) {
  // The channel id is read from the Android data, so the type is checked at run time: the cast
  // gives null for another kind, and nothing is scheduled.
  const auto* android = dynamic_cast<const AndroidNotificationData*>(&data);
  if (!android) {
    engine::Log::error("AndroidNotificationPlatform: a notification without a channel cannot be sent");
    return;
  }
  engine::LocalNotification notification;
  notification.title = android->title;
  notification.text = android->body;
  // The interval counts from this call: one hour, sent at 12:00 on this clock, fires at 13:00.
  notification.fireTime = engine::TamperResistantClock::now() + android->interval;
  notification.repeatInterval = android->repeatInterval;
  notification.smallIcon = "icon_small";
  notification.largeIcon = "icon_large";
  notification.showTimestamp = true;
  notification.showInForeground = false;
  engine::NotificationCenter::sendNotification(notification, android->channelId);
}

void AndroidNotificationPlatform::cancelNotification(int id) { engine::NotificationCenter::cancelScheduledNotification(id); }

void AndroidNotificationPlatform::dismissNotification(int id) { engine::NotificationCenter::cancelDisplayedNotification(id); }

void AndroidNotificationPlatform::cancelAllScheduledNotifications() {
  engine::NotificationCenter::cancelAllScheduledNotifications();
}

void AndroidNotificationPlatform::dismissAllDisplayedNotifications() {
  engine::NotificationCenter::cancelAllDisplayedNotifications();
}

void AndroidNotificationPlatform::cancelAllNotifiCations() { engine::NotificationCenter::cancelAllNotifications(); }
