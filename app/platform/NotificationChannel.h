#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A channel of local notifications as the game describes it. The style values are the
// platform's importance levels, the privacy values its lock-screen visibilities.
class NotificationChannel {
 public:
  enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
  enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

  // With a badge, no lights, vibration, not high priority, style Popup, public, no pattern.
  NotificationChannel(std::string id, std::string name, std::string description);
  // The pattern's values are narrowed to 32 bits, as the channel keeps them.
  NotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                      bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy,
                      std::optional<std::vector<std::int64_t>> vibrationPattern);

  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  std::optional<std::vector<std::int32_t>> VibrationPattern;
};
