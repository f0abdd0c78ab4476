/*
 * Turns the game's channel descriptions into the engine's form and passes scheduling and
 * cancelling on to the device platform. The platform pointer doubles as the "initialized" mark:
 * while it is null, each call is dropped, not kept for later. The permission is asked for in a
 * coroutine, so nothing here waits for the player's answer.
 */
#include "app/platform/NotificationManager.h"

#include <utility>

#include "app/platform/AndroidNotificationPlatform.h"
#include "app/platform/NotificationData.h"
#include "engine/services/notifications/NotificationCenter.h"

void NotificationManager::initialize(const std::vector<NotificationChannel>& channels) {
  for (const NotificationChannel& channel : channels) {
    engine::NotificationChannelInfo info;
    info.id = channel.Id;
    info.name = channel.Name;
    info.description = channel.Description;
    // The enumerator's number goes through unchanged (Popup arrives as 4), so renumbering the enum
    // would change the importance on the device. The same holds for the privacy value below.
    info.importance = static_cast<int>(channel.Style);
    info.canBypassDnd = channel.HighPriority;
    info.canShowBadge = channel.ShowsBadge;
    info.enableLights = channel.ShowLights;
    info.enableVibration = channel.Vibrates;
    if (channel.VibrationPattern) {
      info.vibrationPattern.emplace(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
    }
    info.lockScreenVisibility = static_cast<int>(channel.Privacy);
    engine::NotificationCenter::registerChannel(info);
  }
  // Made after the channels are registered, so no notification can be sent before its channel is
  // known. From here on calls go through, even while the permission is pending.
  m_platform = std::make_unique<AndroidNotificationPlatform>();
  engine::startCoroutine(*this, coRequestPermission());
}

engine::Routine NotificationManager::coRequestPermission() {
  // A request that is already answered ends the routine without waiting a frame.
  engine::PermissionRequest request = engine::NotificationCenter::requestPermission();
  while (request.status() == engine::PermissionStatus::RequestPending) co_await engine::nextFrame();
}

void NotificationManager::sendNotify(engine::TimeSpan interval, std::optional<engine::TimeSpan> repeatInterval,
                                     std::string title, std::string body) {
  AndroidNotificationData data;
  data.channelId = std::string(defaultChannel);
  data.title = std::move(title);
  data.body = std::move(body);
  data.interval = interval;
  data.repeatInterval = repeatInterval;
  // The data lives only until this call returns.
  sendNotification(data);
}

void NotificationManager::sendNotification(const NotificationData& data) {
  if (m_platform) m_platform->sendNotification(data);
}

void NotificationManager::cancelNotification(int id) {
  if (m_platform) m_platform->cancelNotification(id);
}

void NotificationManager::dismissNotification(int id) {
  if (m_platform) m_platform->dismissNotification(id);
}

void NotificationManager::cancelAllScheduledNotifications() {
  if (m_platform) m_platform->cancelAllScheduledNotifications();
}

void NotificationManager::dismissAllDisplayedNotifications() {
  if (m_platform) m_platform->dismissAllDisplayedNotifications();
}

void NotificationManager::cancelAllNotifications() {
  if (m_platform) m_platform->cancelAllNotifiCations();
}
