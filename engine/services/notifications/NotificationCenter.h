#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace engine {

// A channel as the device registers it. Importance and lock-screen visibility are the
// platform's levels (importance: none 0, low 2, default 3, high 4; visibility: secret -1,
// private 0, public 1).
struct NotificationChannelInfo {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
  bool canBypassDnd = false;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = true;
  std::optional<std::vector<std::int64_t>> vibrationPattern;
  int lockScreenVisibility = 1;

  bool operator==(const NotificationChannelInfo&) const = default;
};

// One local notification: what it shows and when.
struct LocalNotification {
  std::string title;
  std::string text;
  DateTime fireTime;
  std::optional<TimeSpan> repeatInterval;  // none: shown once
  std::string smallIcon;
  std::string largeIcon;
  bool showTimestamp = false;
  bool showInForeground = true;

  bool operator==(const LocalNotification&) const = default;
};

// A notification the device holds, under the id its send returned.
struct HeldNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;

  bool operator==(const HeldNotification&) const = default;
};

enum class PermissionStatus { RequestPending, Allowed, Denied };

// A request for the permission to post notifications: pending in the frame it was made, the
// device's answer from the next frame on.
class PermissionRequest {
 public:
  PermissionStatus status() const;

 private:
  friend class NotificationCenter;
  explicit PermissionRequest(std::int64_t frame) : m_frame(frame) {}
  std::int64_t m_frame;
};

// The phone's local-notification centre, local. What it holds (channels, scheduled and shown
// notifications, the next id) lives in "Notifications.json" in the data folder, rewritten
// whole and atomically on every change, so it survives the app as the device's centre does.
// The device shows a scheduled notification once its fire time has come (`showDue`); a
// repeating one stays scheduled for its next time. Without the permission nothing is shown.
// Main thread only.
class NotificationCenter {
 public:
  // Registers the channel, replacing one of the same id.
  static void registerChannel(const NotificationChannelInfo& channel);
  // Schedules the notification on the channel; its id. A channel that was never registered
  // refuses it: -1, logged.
  static int sendNotification(const LocalNotification& notification, std::string_view channelId);
  // Cancels one scheduled notification (one not yet shown) by id; unknown ids do nothing.
  static void cancelScheduledNotification(int id);
  // Removes one shown notification by id; unknown ids do nothing.
  static void cancelDisplayedNotification(int id);
  static void cancelAllScheduledNotifications();
  static void cancelAllDisplayedNotifications();
  // Both of the above.
  static void cancelAllNotifications();

  static PermissionRequest requestPermission();
  // Whether a permission request has been answered Allowed.
  static bool hasPermission();

  static std::vector<NotificationChannelInfo> channels();
  static std::vector<HeldNotification> scheduled();
  static std::vector<HeldNotification> displayed();

  // What the device does while the app is away: shows every scheduled notification whose
  // fire time is at or before `now`, in the order scheduled.
  static void showDue(DateTime now);

  // Tests: the answer of later permission requests (Allowed unless set).
  static void setPermissionAnswer(PermissionStatus answer);
  // Forgets what is in memory, so the next use reads the data folder's file again (the
  // engine's reset does this, as a new run of the app).
  static void reset();
};

}  // namespace engine
