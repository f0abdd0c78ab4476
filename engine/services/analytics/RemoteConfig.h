#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/TimeSpan.h"

namespace engine {

enum class LastFetchStatus { Success, Failure, Pending };

// The state of the last fetch: Pending before the first one ends.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  std::string failureReason;  // why the last fetch failed; empty otherwise
};

// The analytics service's remote configuration, local: a fetch reads "RemoteConfig.json"
// in the data folder (an object of text values). No file is a successful fetch of nothing;
// a file that cannot be read as such an object is a failed fetch with the reason. Fetched
// values count only once activated; until then a key answers its default. Every answer comes
// on a thread of the service (Analytics::waitIdle waits for them).
class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  static void setDefaultsAsync(Values defaults, std::function<void()> done);
  // `cacheExpiration` is the oldest fetch that may be reused; this service has no cache and
  // always reads the file.
  static void fetchAsync(TimeSpan cacheExpiration, std::function<void()> done);
  static ConfigInfo info();
  // Makes the last fetched values the active ones; answers whether anything changed.
  static void activateAsync(std::function<void(bool)> done);
  static std::optional<std::string> getValue(const std::string& key);

  // Forgets defaults, fetched and active values (the engine's reset does this).
  static void reset();
};

}  // namespace engine
