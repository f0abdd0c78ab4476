#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Where the tamper-resistant clock takes its time from. Both readings are in 100 ns ticks.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // The device's local wall-clock time, ticks since 0001-01-01 00:00: what the player can set.
  virtual std::int64_t wallTicks() = 0;
  // A clock that only moves forward and keeps counting while the device sleeps; its origin
  // is arbitrary.
  virtual std::int64_t elapsedTicks() = 0;
  // Names the current run of the elapsed clock: it changes when the device restarts.
  virtual std::string bootId() = 0;
};

// The host's clocks: the engine's local date-time (DateTime::now) and the boot-time clock.
class SystemClockSource final : public ClockSource {
 public:
  std::int64_t wallTicks() override;
  std::int64_t elapsedTicks() override;
  std::string bootId() override;
};

// A clock source that tests drive by hand.
class ManualClockSource final : public ClockSource {
 public:
  explicit ManualClockSource(std::int64_t wallTicks = 0) : m_wall(wallTicks) {}

  std::int64_t wallTicks() override { return m_wall; }
  std::int64_t elapsedTicks() override { return m_elapsed; }
  std::string bootId() override { return "boot-" + std::to_string(m_boots); }

  // Real time passes: both clocks move.
  void advance(std::int64_t ticks) {
    m_wall += ticks;
    m_elapsed += ticks;
  }
  // The player sets the device clock: only the wall clock moves.
  void setWallTicks(std::int64_t ticks) { m_wall = ticks; }
  // The device restarts: the elapsed clock starts again from zero under a new boot id, and
  // `downTicks` of real time pass meanwhile.
  void reboot(std::int64_t downTicks = 0) {
    m_wall += downTicks;
    m_elapsed = 0;
    ++m_boots;
  }

 private:
  std::int64_t m_wall;
  std::int64_t m_elapsed = 0;
  int m_boots = 0;
};

}  // namespace engine
