#include "engine/services/ClockSource.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace engine {
namespace {

// Ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t unixEpochTicks = 621355968000000000LL;
constexpr std::int64_t ticksPerSecond = 10000000LL;

}  // namespace

std::int64_t SystemClockSource::wallTicks() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto sinceEpoch =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  return unixEpochTicks + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * ticksPerSecond;
}

std::int64_t SystemClockSource::elapsedTicks() {
  timespec time{};
  if (clock_gettime(CLOCK_BOOTTIME, &time) != 0) clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<std::int64_t>(time.tv_sec) * ticksPerSecond + time.tv_nsec / 100;
}

std::string SystemClockSource::bootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(file, id);
  return id;
}

}  // namespace engine
