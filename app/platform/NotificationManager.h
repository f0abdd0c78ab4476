#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/INotificationPlatform.h"
#include "app/platform/NotificationChannel.h"
#include "engine/base/TimeSpan.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/MonoSingleton.h"

class NotificationData;

// Channels, the permission and the scheduling calls of the local notifications. Until
// `initialize` every call does nothing, so the harbour's pause handling may run before it.
// Main thread only.
class NotificationManager : public Tamlib::MonoSingleton<NotificationManager> {
 public:
  static constexpr std::string_view defaultChannel = "channel_01";

  // Registers the channels in order, makes the platform and asks for the permission to
  // notify, waiting frame by frame while the request is pending; the answer is not used (a
  // refusal only means the device shows nothing). The start scene calls it once, when the
  // analytics start-up has completed.
  void initialize(const std::vector<NotificationChannel>& channels);
  bool isInitialized() const { return m_platform != nullptr; }

  // Schedules a notification on the default channel.
  void sendNotify(engine::TimeSpan interval, std::optional<engine::TimeSpan> repeatInterval, std::string title,
                  std::string body);
  void sendNotification(const NotificationData& data);
  void cancelNotification(int id);
  void dismissNotification(int id);
  void cancelAllScheduledNotifications();
  void dismissAllDisplayedNotifications();
  // Scheduled and shown.
  void cancelAllNotifications();

 private:
  engine::Routine coRequestPermission();

  std::unique_ptr<INotificationPlatform> m_platform;
};
