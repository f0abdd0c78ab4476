#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The options of a gaming-services start-up.
struct InitializationOptions {
  std::string environmentName;

  InitializationOptions& setEnvironmentName(std::string name) {
    environmentName = std::move(name);
    return *this;
  }
};

// How the local gaming services answer a start-up (tests script it): it succeeds, it fails
// with a reason, or the call throws at once, as a core that cannot even begin.
enum class GamingServicesAnswer { Success, Failure, Throw };

// The gaming-services core, local. Its start-up ends on a thread of the service.
class GamingServices {
 public:
  // Success flag and, on failure, the reason.
  using Completion = std::function<void(bool succeeded, std::string reason)>;

  // Starts the core with the options; the completion comes on a service thread. Throws
  // std::runtime_error at once when the core cannot begin.
  static void initializeAsync(InitializationOptions options, Completion completion);
  // The options of the last start-up; none before the first.
  static std::optional<InitializationOptions> lastOptions();

  // Tests: the answer of the next start-ups (Success unless set) and its reason.
  static void setAnswer(GamingServicesAnswer answer, std::string reason = {});
  // Waits until every start-up has ended.
  static void waitIdle();
  // Waits, then forgets the script and the options (the engine's reset does this).
  static void reset();
};

}  // namespace engine
