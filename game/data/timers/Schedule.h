#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "game/data/timers/ScheduleData.h"

// A wall-clock timer defined by a start date-time and an interval. On construction it
// catches up with the tamper-resistant clock: when whole intervals have already passed,
// `onComplete` runs before the constructor returns. Afterwards it advances by the engine's
// frame time (real or scaled), one `update` per frame from its manager.
class Schedule {
 public:
  explicit Schedule(ScheduleData data);
  virtual ~Schedule() = default;
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;

  std::function<void(std::int32_t)> onComplete;
  std::function<void(double)> onUpdate;

  engine::DateTime startTime() const { return m_startTime; }
  void setStartTime(engine::DateTime value) { m_startTime = value; }
  engine::TimeSpan intervalTime() const { return m_intervalTime; }
  void setIntervalTime(engine::TimeSpan value) { m_intervalTime = value; }
  bool loop() const { return m_loop; }
  void setLoop(bool value) { m_loop = value; }
  bool paused() const { return m_paused; }
  void setPaused(bool value) { m_paused = value; }
  bool done() const { return m_done; }
  void setDone(bool value) { m_done = value; }
  bool useRealTime() const { return m_useRealTime; }
  void setUseRealTime(bool value) { m_useRealTime = value; }

  double duration() const { return m_duration; }
  double updateDeltaTime() const { return m_updateDeltaTime; }
  engine::DateTime endTime() const { return m_startTime + m_intervalTime; }
  engine::TimeSpan elapsedTime() const;
  // Negative once the timer has run over.
  engine::TimeSpan remainingTime() const;
  float elapsedRatio() const;
  float remainingRatio() const;

  // Lengthen or shorten the interval; nothing is clamped.
  void ExtendTime(double seconds);
  void ReduceTime(double seconds);
  // Ends the timer without any callback.
  void Cancle();
  // Ends the timer now and calls `onComplete` with 1.
  void ForceComplete();
  // Runs the interval again from `start` (from clock now without argument).
  void Reset(engine::DateTime start);
  void Reset();

  // The engine time of the chosen source, and the time since the last step.
  double GetTime() const;
  double GetDeltaTime() const;

  // Whole intervals from `startTime` to `time`: 0 when `time` is not later, 1 for an
  // interval of zero or less, at most the largest int32.
  std::int32_t CalcCompletedCount(engine::DateTime time) const;
  void SyncComplete(engine::DateTime time);
  void SyncTime(engine::DateTime now);
  void ResetLoop();

  // One frame's step (run by the manager).
  void update();

  // Drops both callbacks.
  void Dispose();
  virtual void Dispose(bool disposing);

 private:
  engine::DateTime m_startTime;
  engine::TimeSpan m_intervalTime;
  bool m_loop = false;
  bool m_paused = false;
  bool m_done = false;
  bool m_useRealTime = false;
  double m_duration = 0.0;
  double m_updateDeltaTime = 0.0;
  double m_lastUpdateTime = 0.0;
};
