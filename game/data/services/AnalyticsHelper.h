#pragma once

#include <functional>
#include <string_view>

// The game's analytics calls. An event is sent only after the analytics start-up has
// completed successfully and while debug mode is off; otherwise it is dropped silently.
class AnalyticsHelper {
 public:
  using Sender = std::function<void(std::string_view name, std::string_view parameterName,
                                    std::string_view parameterValue)>;

  // Sends one event with one text parameter, when the gate above is open.
  static void logEvent(std::string_view name, std::string_view parameterName,
                       std::string_view parameterValue);

  // Set by the analytics start-up once it has succeeded (from any thread).
  static bool initialized();
  static void setInitialized(bool value);

  // Where events go: the analytics service, connected by the app's start-up. Without one,
  // events go nowhere, as on a device without analytics.
  static void setSender(Sender sender);
};
