/*
 * Describes the operating system from `uname`, unless a description has been set; one mutex guards
 * that override.
 */
#include "engine/services/SystemInfo.h"

#include <sys/utsname.h>

#include <mutex>

namespace engine {

namespace {

std::mutex& infoMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::string>& override() {
  static std::optional<std::string> description;
  return description;
}

}  // namespace

std::string SystemInfo::operatingSystem() {
  std::lock_guard lock(infoMutex());
  // Tested for presence, not content: an override holding an empty string is still returned
  // instead of asking the host.
  if (override()) return *override();
  utsname host{};
  if (uname(&host) != 0) return "Unknown";
  return std::string(host.sysname) + " " + host.release;
}

void SystemInfo::setOperatingSystem(std::optional<std::string> description) {
  std::lock_guard lock(infoMutex());
  override() = std::move(description);
}

}  // namespace engine
