/*
 * Gates analytics events and brings the service up. initialize runs the dependency check; on
 * success it stores the application, installs the text sender and starts the remote configuration,
 * whose defaults callback opens the gate last. Text events go through the replaceable sender,
 * while the other overloads call the service directly and need the stored application. The state
 * is shared between threads, so the flag and the application are atomic and the sender sits behind
 * a mutex.
 */
#include "game/data/services/AnalyticsHelper.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/analytics/RemoteConfig.h"
#include "game/data/settings/DebugSettings.h"

namespace {

std::atomic<bool>& initializedFlag() {
  static std::atomic<bool> flag{false};
  return flag;
}

// Written by the start-up's thread, read by the main thread.
std::mutex& senderLock() {
  static std::mutex lock;
  return lock;
}

AnalyticsHelper::Sender& sender() {
  static AnalyticsHelper::Sender value;
  return value;
}

// The service's application instance, kept once the dependency check found it available.
std::atomic<const engine::AnalyticsApp*>& application() {
  static std::atomic<const engine::AnalyticsApp*> app{nullptr};
  return app;
}

// The flag is tested first, so the debug settings are not touched before the start-up has
// finished.
bool gateOpen() { return AnalyticsHelper::initialized() && !DebugSettings::instance()->isDebugMode(); }

// Fetched values count from the next start; nothing waits for the activation.
void onFetched() {
  engine::ConfigInfo info = engine::RemoteConfig::info();
  switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Success: engine::RemoteConfig::activateAsync(nullptr); break;
    case engine::LastFetchStatus::Failure:
      engine::Log::warning("Analytics: the remote configuration could not be fetched: " + info.failureReason);
      break;
    case engine::LastFetchStatus::Pending: break;
  }
}

void startRemoteConfig() {
  engine::RemoteConfig::setDefaultsAsync({}, [] {
    // The fetch is only started here, so the gate opens without waiting for its result, and a
    // failed fetch does not close it.
    engine::RemoteConfig::fetchAsync(engine::TimeSpan(), onFetched);
    AnalyticsHelper::setInitialized(true);
  });
}

}  // namespace

void AnalyticsHelper::initialize(std::function<void()> completion) {
  engine::Analytics::checkAndFixDependenciesAsync([completion = std::move(completion)](engine::DependencyStatus status) {
    if (status == engine::DependencyStatus::Available) {
      // The application and the sender are set before startRemoteConfig can open the gate, so an
      // event that passes the gate finds both in place.
      application().store(&engine::Analytics::defaultInstance());
      setSender([](std::string_view name, std::string_view parameterName, std::string_view value) {
        engine::Analytics::logEvent(name, parameterName, value);
      });
      startRemoteConfig();
    }
    if (completion) completion();
  });
}

void AnalyticsHelper::logEvent(std::string_view name, std::string_view parameterName,
                               std::string_view parameterValue) {
  if (!gateOpen()) return;
  // The sender is copied under the lock and called after its release: a slow sender blocks nobody,
  // and one that calls setSender does not deadlock on the non-recursive mutex. The emptiness test
  // matters because calling an empty std::function throws.
  Sender send;
  {
    std::lock_guard guard(senderLock());
    send = sender();
  }
  if (send) send(name, parameterName, parameterValue);
}

void AnalyticsHelper::logEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
  if (gateOpen() && application().load()) engine::Analytics::logEvent(name, parameterName, parameterValue);
}

void AnalyticsHelper::logEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) {
  if (gateOpen() && application().load()) engine::Analytics::logEvent(name, parameterName, parameterValue);
}

// Without this overload a plain int would be ambiguous between the double and 64-bit forms. The
// gate is checked in the overload it forwards to.
void AnalyticsHelper::logEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) {
  logEvent(name, parameterName, static_cast<std::int64_t>(parameterValue));
}

void AnalyticsHelper::logEvent(std::string_view name) {
  if (gateOpen() && application().load()) engine::Analytics::logEvent(name);
}

bool AnalyticsHelper::initialized() { return initializedFlag().load(); }
void AnalyticsHelper::setInitialized(bool value) { initializedFlag().store(value); }

void AnalyticsHelper::setSender(Sender value) {
  std::lock_guard guard(senderLock());
  sender() = std::move(value);
}
