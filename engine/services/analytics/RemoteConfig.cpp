/*
 * Keeps text settings in three layers, defaults, fetched and active, in one state guarded by a
 * mutex. Setting defaults, fetching and activating run as tasks on the analytics threads and call
 * back from there, while lookups and info answer at once on the caller's thread. A fetch only
 * fills the fetched layer; activation copies it over the active one. Start an activation from the
 * fetch's callback to be sure that its values are in place.
 */
#include "engine/services/analytics/RemoteConfig.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/analytics/AnalyticsThreads.h"

namespace engine {

namespace {

constexpr std::string_view ConfigFileName = "RemoteConfig.json";

struct State {
  std::mutex lock;
  RemoteConfig::Values defaults;
  RemoteConfig::Values fetched;
  RemoteConfig::Values active;
  bool fetchedPending = false;  // fetched values not yet activated
  ConfigInfo info;
};

State& state() {
  static State instance;
  return instance;
}

// Hooked when the program loads: the state is first used on the service's threads, and the
// frame loop's hooks may only be added on the main thread.
const bool hooked = (Runtime::addResetHook(&RemoteConfig::reset), true);

// The values of the configuration file, or the reason it cannot be read.
bool readConfigFile(RemoteConfig::Values& values, std::string& reason) {
  std::optional<std::string> text = Files::readAll(DataFolder::file(ConfigFileName));
  if (!text) return true;  // nothing published: nothing to fetch
  // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
  nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (document.is_discarded()) {
    reason = std::string(ConfigFileName) + " is not JSON";
    return false;
  }
  if (!document.is_object()) {
    reason = std::string(ConfigFileName) + " is not an object of values";
    return false;
  }
  // One value that is not a text fails the whole file: with {"a": "1", "b": 2} the reason names b,
  // and the caller drops the a already copied.
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      reason = std::string(ConfigFileName) + ": the value of \"" + key + "\" is not a text";
      return false;
    }
    values[key] = value.get<std::string>();
  }
  return true;
}

}  // namespace

void RemoteConfig::setDefaultsAsync(Values defaults, std::function<void()> done) {
  detail::analyticsThreads().run([defaults = std::move(defaults), done = std::move(done)]() mutable {
    {
      std::lock_guard guard(state().lock);
      state().defaults = std::move(defaults);
    }
    // Called once the lock is released, so the callback can itself use getValue or info, which
    // take the same mutex.
    if (done) done();
  });
}

void RemoteConfig::fetchAsync(TimeSpan cacheExpiration, std::function<void()> done) {
  (void)cacheExpiration;
  detail::analyticsThreads().run([done = std::move(done)] {
    Values values;
    std::string reason;
    bool ok = readConfigFile(values, reason);
    {
      std::lock_guard guard(state().lock);
      State& s = state();
      s.info.lastFetchStatus = ok ? LastFetchStatus::Success : LastFetchStatus::Failure;
      s.info.failureReason = ok ? std::string() : reason;
      // A failed fetch leaves earlier fetched values and their pending flag alone, so they can
      // still be activated.
      if (ok) {
        s.fetched = std::move(values);
        s.fetchedPending = true;
      }
    }
    if (done) done();
  });
}

ConfigInfo RemoteConfig::info() {
  std::lock_guard guard(state().lock);
  return state().info;
}

void RemoteConfig::activateAsync(std::function<void(bool)> done) {
  detail::analyticsThreads().run([done = std::move(done)] {
    bool changed = false;
    {
      std::lock_guard guard(state().lock);
      State& s = state();
      if (s.fetchedPending) {
        // Replaces the whole layer: with {"a": "1"} active and an empty fetch, the answer is true
        // and a falls back to its default.
        changed = s.active != s.fetched;
        s.active = s.fetched;
        s.fetchedPending = false;
      }
    }
    if (done) done(changed);
  });
}

std::optional<std::string> RemoteConfig::getValue(const std::string& key) {
  std::lock_guard guard(state().lock);
  const State& s = state();
  if (auto found = s.active.find(key); found != s.active.end()) return found->second;
  if (auto found = s.defaults.find(key); found != s.defaults.end()) return found->second;
  return std::nullopt;
}

void RemoteConfig::reset() {
  // Wait before locking: tasks still running need the mutex, and holding it here would block them
  // and this wait for good.
  detail::analyticsThreads().waitIdle();
  std::lock_guard guard(state().lock);
  State& s = state();
  s.defaults.clear();
  s.fetched.clear();
  s.active.clear();
  s.fetchedPending = false;
  s.info = {};
}

}  // namespace engine
