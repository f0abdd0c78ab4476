#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The game's analytics calls. An event is sent only after the analytics start-up has
// completed successfully and while debug mode is off; otherwise it is dropped silently.
class AnalyticsHelper {
 public:
  using Sender = std::function<void(std::string_view name, std::string_view parameterName,
                                    std::string_view parameterValue)>;

  // Starts the analytics service: its dependency check runs, and when the service is
  // available the events are connected to it and the remote configuration starts (empty
  // defaults, then a fetch that is activated when it succeeds); the gate opens once the
  // defaults are set. `completion` runs once the check has ended, whether the service is
  // available or not, on a thread of the service and possibly before the remote
  // configuration has finished: a caller hands it to the main thread before it acts.
  static void initialize(std::function<void()> completion);

  // Sends one event with one text parameter, when the gate above is open. The one form the
  // game sends.
  static void logEvent(std::string_view name, std::string_view parameterName,
                       std::string_view parameterValue);
  // The same gate; these go to the service the start-up connected.
  static void logEvent(std::string_view name, std::string_view parameterName, double parameterValue);
  static void logEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue);
  static void logEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue);
  static void logEvent(std::string_view name);

  // Set by the analytics start-up once it has succeeded (from any thread).
  static bool initialized();
  static void setInitialized(bool value);

  // Where text events go: the analytics service, connected by the start-up above. Without
  // one, they go nowhere, as on a device without analytics.
  static void setSender(Sender sender);
};
