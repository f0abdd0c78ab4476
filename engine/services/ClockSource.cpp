/*
 * Reads the host's wall clock, elapsed clock and boot id.
 */
#include "engine/services/ClockSource.h"

#include <ctime>
#include <fstream>

#include "engine/base/DateTime.h"

namespace engine {
namespace {

constexpr std::int64_t ticksPerSecond = 10000000LL;

}  // namespace

std::int64_t SystemClockSource::wallTicks() { return DateTime::now().ticks(); }

std::int64_t SystemClockSource::elapsedTicks() {
  timespec time{};
  if (clock_gettime(CLOCK_BOOTTIME, &time) != 0) clock_gettime(CLOCK_MONOTONIC, &time);
  // A tick is 100 ns, so 2 s and 500 ns give 20,000,005.
  return static_cast<std::int64_t>(time.tv_sec) * ticksPerSecond + time.tv_nsec / 100;
}

std::string SystemClockSource::bootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(file, id);
  // Stays empty when the file cannot be opened or read.
  return id;
}

}  // namespace engine
