/*
 * Appends each logged event as one JSON line to a file in the data folder, and answers the
 * dependency check with a status that tests can choose. Events are written on the caller's thread
 * under one lock, while dependency callbacks run on the service threads. Reset waits for those
 * callbacks and restores the default answer, but leaves the event file as it is.
 */
#include "engine/services/analytics/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/DataFolder.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/analytics/AnalyticsThreads.h"

namespace engine {

namespace {

constexpr std::string_view EventFileName = "Analytics.jsonl";

struct State {
  // Guards the answer and also serialises the file appends.
  std::mutex lock;
  DependencyAnswer answer = DependencyAnswer::Available;
};

State& state() {
  static State instance;
  static const bool hooked = (Runtime::addResetHook(&Analytics::reset), true);
  (void)hooked;
  return instance;
}

// One whole line per write, so that a line is either in the file or not.
void appendLine(const nlohmann::ordered_json& event) {
  // The dump is compact and escapes line breaks inside strings, so the added newline is the only
  // one in the line.
  std::string line = event.dump() + "\n";
  std::filesystem::path file = DataFolder::file(EventFileName);
  FileSystem& fs = FileSystem::current();
  int fd = fs.open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("Analytics: could not open " + file.string() + ": " + std::strerror(errno));
    return;
  }
  ssize_t written = -1;
  // A write interrupted by a signal before it transferred anything returns -1 with EINTR, so
  // repeating it cannot duplicate data.
  do {
    written = fs.write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(line.size())) {
    Log::error("Analytics: could not write an event to " + file.string());
  }
  fs.close(fd);
}

// Keeps the value's JSON type: the integer 3 is written as 3, the double 3 as 3.0 and the text 3
// in quotes. The ordered object keeps name, parameter and value in that order.
template <class Value>
void send(std::string_view name, std::string_view parameterName, const Value& value) {
  nlohmann::ordered_json event;
  event["name"] = name;
  event["parameter"] = parameterName;
  event["value"] = value;
  std::lock_guard guard(state().lock);
  appendLine(event);
}

}  // namespace

namespace detail {

ServiceThreads& analyticsThreads() {
  static ServiceThreads threads;
  return threads;
}

}  // namespace detail

void Analytics::checkAndFixDependenciesAsync(DependencyCallback callback) {
  DependencyAnswer answer;
  {
    std::lock_guard guard(state().lock);
    answer = state().answer;
  }
  // Never is told by silence: the callback is dropped without being called.
  if (answer == DependencyAnswer::Never || !callback) return;
  DependencyStatus status =
      answer == DependencyAnswer::Available ? DependencyStatus::Available : DependencyStatus::Unavailable;
  detail::analyticsThreads().run([callback = std::move(callback), status] { callback(status); });
}

const AnalyticsApp& Analytics::defaultInstance() {
  static const AnalyticsApp app;
  return app;
}

void Analytics::logEvent(std::string_view name) {
  nlohmann::ordered_json event;
  event["name"] = name;
  std::lock_guard guard(state().lock);
  appendLine(event);
}

void Analytics::logEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  send(name, parameterName, value);
}

void Analytics::logEvent(std::string_view name, std::string_view parameterName, double value) {
  send(name, parameterName, value);
}

void Analytics::logEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
  send(name, parameterName, value);
}

void Analytics::setDependencyAnswer(DependencyAnswer answer) {
  std::lock_guard guard(state().lock);
  state().answer = answer;
}

void Analytics::waitIdle() { detail::analyticsThreads().waitIdle(); }

void Analytics::reset() {
  // Must come before the lock: a callback still running may log an event, which needs that lock,
  // and waiting while holding it would deadlock.
  waitIdle();
  std::lock_guard guard(state().lock);
  state().answer = DependencyAnswer::Available;
}

}  // namespace engine
