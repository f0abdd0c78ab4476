#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// What the device's dependency check of the analytics service finds.
enum class DependencyStatus { Available, Unavailable };

// How the local analytics service answers its dependency check (tests script it): found
// available, found unavailable, or no answer at all, as a check that hangs.
enum class DependencyAnswer { Available, Unavailable, Never };

// The analytics service's application instance, kept by the game once the check has found
// the service available.
struct AnalyticsApp {
  const char* name = "[DEFAULT]";
};

// The phone's analytics service, local: every event sent is appended as one JSON line
// ({"name", "parameter", "value"}; the value a text or a number; an event without a
// parameter has only its name) to "Analytics.jsonl" in the data folder. Events go out
// whenever they are sent: deciding whether to send is the caller's business.
class Analytics {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;

  // Checks (and would repair) what the service needs on the device. The answer comes on a
  // thread of the service, never on the caller's.
  static void checkAndFixDependenciesAsync(DependencyCallback callback);
  static const AnalyticsApp& defaultInstance();

  static void logEvent(std::string_view name);
  static void logEvent(std::string_view name, std::string_view parameterName, std::string_view value);
  static void logEvent(std::string_view name, std::string_view parameterName, double value);
  static void logEvent(std::string_view name, std::string_view parameterName, std::int64_t value);

  // Tests: the answer of the next checks (Available unless set).
  static void setDependencyAnswer(DependencyAnswer answer);
  // Waits until every answer of the service and of its remote configuration has been given.
  static void waitIdle();
  // Waits as waitIdle, then forgets the script (the engine's reset does this).
  static void reset();
};

}  // namespace engine
