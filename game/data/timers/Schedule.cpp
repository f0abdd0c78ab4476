/*
 * Runs a timer in two phases. The constructor compares the start date with the clock, reports
 * intervals that have already passed and places the timer inside the current one. From then on
 * `update` adds up engine time and completes the timer when the sum reaches `m_duration`. The
 * length is held twice, in seconds as `m_duration` for the running comparison and in ticks as
 * `m_intervalTime` for counting whole intervals.
 */
#include "game/data/timers/Schedule.h"

#include <limits>
#include <utility>

#include "engine/runtime/Time.h"
#include "engine/services/TamperResistantClock.h"

namespace {

engine::DateTime clockNow() { return engine::TamperResistantClock::now(); }

}  // namespace

Schedule::Schedule(ScheduleData data)
    : onComplete(std::move(data.onComplete)),
      onUpdate(std::move(data.onUpdate)),
      m_startTime(data.startTime),
      m_intervalTime(data.intervalTime),
      m_loop(data.loop),
      m_useRealTime(data.useRealTime),
      m_duration(data.intervalTime.totalSeconds()) {
  // Stamped before the catch-up, so the first `update` measures its step from here.
  m_lastUpdateTime = GetTime();
  engine::DateTime now = clockNow();
  // Catch-up: intervals that passed before the timer existed complete at once; `done` is
  // still false during that call.
  SyncComplete(now);
  // Runs after `SyncComplete` because it may set `m_done`. A 60-second timer started 150 seconds
  // ago first reports 2 intervals and then stands at 30 seconds, already done unless it loops.
  SyncTime(now);
}

engine::TimeSpan Schedule::elapsedTime() const {
  return engine::TimeSpan::fromSeconds(m_updateDeltaTime);
}

engine::TimeSpan Schedule::remainingTime() const {
  return engine::TimeSpan::fromSeconds(m_duration - m_updateDeltaTime);
}

float Schedule::elapsedRatio() const {
  // Comparing before dividing sends a zero duration to the 1 below, so nothing is divided by it.
  if (m_updateDeltaTime < m_duration) return static_cast<float>(m_updateDeltaTime / m_duration);
  return 1.0f;
}

float Schedule::remainingRatio() const {
  float elapsed = m_duration > m_updateDeltaTime ? static_cast<float>(m_updateDeltaTime / m_duration)
                                                 : 1.0f;
  return 1.0f - elapsed;
}

void Schedule::ExtendTime(double seconds) {
  m_duration += seconds;
  m_intervalTime = m_intervalTime + engine::TimeSpan::fromSeconds(seconds);
}

void Schedule::ReduceTime(double seconds) {
  // Both forms of the length must change together. Nothing completes here: a running timer 40
  // seconds into 60, reduced by 30, ends at its next `update`, since 40 is past the new 30.
  m_duration -= seconds;
  m_intervalTime = m_intervalTime - engine::TimeSpan::fromSeconds(seconds);
}

void Schedule::Cancle() { m_done = true; }

void Schedule::ForceComplete() {
  // Set before the callback, which therefore sees the timer as done; in `update` and the
  // constructor the callback runs while it is still false.
  m_done = true;
  m_updateDeltaTime = m_duration;
  if (onComplete) {
    std::function<void(std::int32_t)> callback = onComplete;  // may dispose this timer
    callback(1);
  }
}

// Elapsed time restarts at 0 whatever `start` is, with no catch-up for a past date. The interval,
// the loop flag and the pause flag stay as they are.
void Schedule::Reset(engine::DateTime start) {
  m_done = false;
  m_startTime = start;
  m_updateDeltaTime = 0.0;
  m_lastUpdateTime = GetTime();
}

void Schedule::Reset() { Reset(clockNow()); }

double Schedule::GetTime() const {
  return m_useRealTime ? engine::Time::realtimeSinceStartupAsDouble() : engine::Time::timeAsDouble();
}

double Schedule::GetDeltaTime() const { return GetTime() - m_lastUpdateTime; }

std::int32_t Schedule::CalcCompletedCount(engine::DateTime time) const {
  std::int64_t span = (time - m_startTime).ticks();
  if (span <= 0) return 0;
  std::int64_t interval = m_intervalTime.ticks();
  // Also keeps the division below from dividing by zero.
  if (interval <= 0) return 1;
  // Whole intervals counted in ticks, so that exact multiples are never lost to rounding.
  std::int64_t count = span / interval;
  // Limited before the cast, which could otherwise turn a huge count into a wrong or negative one.
  if (count > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(count);
}

void Schedule::SyncComplete(engine::DateTime time) {
  std::int32_t count = CalcCompletedCount(time);
  if (count > 0 && onComplete) {
    std::function<void(std::int32_t)> callback = onComplete;  // may dispose this timer
    callback(count);
  }
}

void Schedule::SyncTime(engine::DateTime now) {
  std::int64_t span = (now - m_startTime).ticks();
  if (span <= 0) {
    // A start in the future: the whole interval runs from now.
    span = 0;
    m_startTime = clockNow();
  }
  std::int64_t interval = m_intervalTime.ticks();
  if (interval > 0) {
    m_updateDeltaTime = engine::TimeSpan(span % interval).totalSeconds();
    if (!m_loop && span / interval >= 1) m_done = true;
  } else if (!m_loop) {
    m_done = true;
  }
}

void Schedule::ResetLoop() {
  m_startTime = clockNow();
  // Subtracting, rather than setting 0, carries the overshoot into the next round: 60.02 of 60
  // seconds leaves 0.02.
  m_updateDeltaTime -= m_duration;
}

void Schedule::update() {
  if (m_paused || m_done) return;
  m_updateDeltaTime += GetDeltaTime();
  // Called before the end is tested, so its last value can exceed the duration.
  if (onUpdate) onUpdate(m_updateDeltaTime);
  if (m_updateDeltaTime >= m_duration) {
    // The end time is built from the start plus the accumulated engine time, not read from the
    // clock.
    SyncComplete(m_startTime + engine::TimeSpan::fromSeconds(m_updateDeltaTime));
    if (m_loop) {
      ResetLoop();
    } else {
      m_done = true;
    }
  }
  m_lastUpdateTime = GetTime();
}

void Schedule::Dispose() { Dispose(true); }

// Leaves `m_done` alone: a timer disposed while running goes on silently until its end, which is
// why `EntrySchedule::detach` cancels first.
void Schedule::Dispose(bool disposing) {
  if (!disposing) return;
  onComplete = nullptr;
  onUpdate = nullptr;
}
