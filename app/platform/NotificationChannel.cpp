/*
 * Fills in channel descriptions, either from three texts with the header's defaults for the rest
 * or from a full set of values.
 */
#include "app/platform/NotificationChannel.h"

#include <utility>

NotificationChannel::NotificationChannel(std::string id, std::string name, std::string description)
    : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

NotificationChannel::NotificationChannel(std::string id, std::string name, std::string description,
                                         NotificationStyle style, bool showsBadge, bool showLights, bool vibrates,
                                         bool highPriority, PrivacyMode privacy,
                                         std::optional<std::vector<std::int64_t>> vibrationPattern)
    : Id(std::move(id)),
      Name(std::move(name)),
      Description(std::move(description)),
      ShowsBadge(showsBadge),
      ShowLights(showLights),
      Vibrates(vibrates),
      HighPriority(highPriority),
      Style(style),
      Privacy(privacy) {
  // No pattern stays no pattern, while an empty one becomes a present but empty list.
  if (vibrationPattern) {
    VibrationPattern.emplace();
    // Values beyond 32 bits wrap instead of being refused: 4294967297 is kept as 1.
    for (std::int64_t value : *vibrationPattern) VibrationPattern->push_back(static_cast<std::int32_t>(value));
  }
}
