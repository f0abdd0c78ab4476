#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/DateTime.h"
#include "engine/services/ClockSource.h"

namespace engine {

// The current local date-time, as far as changing the device clock cannot move it.
//
// The clock takes the wall-clock time once, at its first reading, and from then on advances
// only with the elapsed clock, which keeps counting while the device sleeps: time spent in
// the background counts, a device clock set back or forward does not, and a reading never
// goes back. When the app goes to the background (`pause`) the clock writes its state file,
// so that a later run on the same boot carries on from it instead of trusting the device
// clock again; after a restart of the device it takes the device clock, but never earlier
// than the last stored reading.
class TamperResistantClock {
 public:
  // Local time in 100 ns ticks since 0001-01-01.
  static std::int64_t nowTicks();
  // The same as a local date-time.
  static DateTime now() { return DateTime(nowTicks(), DateTimeKind::Local); }

  // The app goes to the background: stores the state (when a state file is set).
  static void pause();
  static void resume();
  static bool isPaused();

  // Where the state is kept between runs; empty: nowhere. Takes effect at the next anchor
  // (set it before the first reading).
  static void setStateFile(std::filesystem::path file);

  // Takes readings from `source` (none: the host's clocks) and anchors again at the next
  // reading. The source must outlive its use.
  static void setSource(ClockSource* source);
};

// Points the clock at a source for the life of a scope (tests), then back at the host
// without a state file.
class ScopedClockSource {
 public:
  explicit ScopedClockSource(ClockSource& source) { TamperResistantClock::setSource(&source); }
  ~ScopedClockSource() {
    TamperResistantClock::setStateFile({});
    TamperResistantClock::setSource(nullptr);
  }
  ScopedClockSource(const ScopedClockSource&) = delete;
  ScopedClockSource& operator=(const ScopedClockSource&) = delete;
};

}  // namespace engine
