#pragma once

#include <optional>
#include <string>

#include "engine/base/TimeSpan.h"

// One notification to schedule: its texts, the time from now to its first showing and, for
// a repeating one, the time between showings.
class NotificationData {
 public:
  virtual ~NotificationData() = default;

  std::string title;
  std::string body;
  engine::TimeSpan interval;
  std::optional<engine::TimeSpan> repeatInterval;
};

// A notification for the Android platform: the channel it is sent on.
class AndroidNotificationData : public NotificationData {
 public:
  std::string channelId;
};

// A notification for the iOS platform; nothing builds or sends one.
class iOSNotificationData : public NotificationData {
 public:
  std::string identifier;
  std::string subTitle;
};
