#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "game/data/timers/Schedule.h"

// The timer that a record entry started in GameScheduleManager (never saved). Every record
// timer follows real time, does not loop and has no update callback.
//
// An entry that goes away (a record replaced by a reload or the cloud copy, a field cleared
// by a prestige) cancels its timer and drops its callbacks, so a timer never calls back
// into an entry that no longer exists; the manager drops the cancelled timer at its next
// step.
class EntrySchedule {
 public:
  EntrySchedule() = default;
  EntrySchedule(const EntrySchedule&) = delete;
  EntrySchedule& operator=(const EntrySchedule&) = delete;
  ~EntrySchedule() { detach(); }

  const std::shared_ptr<Schedule>& get() const { return m_schedule; }
  // A timer is held and has not ended.
  bool isRunning() const { return m_schedule && !m_schedule->done(); }

  // Adds the timer and keeps it. A timer whose interval has passed completes inside this
  // call and is kept anyway, already done.
  void start(engine::DateTime startTime, double seconds, std::function<void(std::int32_t)> onComplete);
  // The build timer of a fishing spot, stall or decoration: `startMember` and `coolTime` are
  // the entry's stored start and shortened length, both cleared when the build ends. The
  // length is `coolTime` when set, else `buildCoolTime`; a `coolTime` used up (zero or less)
  // ends the build at once. Does nothing while a build runs.
  void startBuild(std::optional<engine::DateTime>& startMember, std::optional<float>& coolTime,
                  engine::DateTime startTime, float buildCoolTime);
  // Takes `seconds` off the running build and keeps its new length in `coolTime` (0 when
  // used up). Does nothing without a timer.
  void reduceBuild(std::optional<float>& coolTime, float seconds);

  // Forgets the timer (the completion's "schedule = none"); the manager still ends it.
  void forget() { m_schedule.reset(); }
  // Hands the timer to the manager's removal queue and forgets it.
  void remove();

 private:
  void detach();

  std::shared_ptr<Schedule> m_schedule;
};
