#include "game/data/timers/EntrySchedule.h"

#include "game/data/timers/GameScheduleManager.h"

void EntrySchedule::start(engine::DateTime startTime, double seconds,
                          std::function<void(std::int32_t)> onComplete) {
  std::shared_ptr<Schedule> added = GameScheduleManager::instance()->Add(
      startTime, engine::TimeSpan::fromSeconds(seconds), std::move(onComplete), [](double) {}, true, false);
  // The completion may already have run (and forgotten the previous timer) inside Add.
  detach();
  m_schedule = std::move(added);
}

void EntrySchedule::startBuild(std::optional<engine::DateTime>& startMember, std::optional<float>& coolTime,
                               engine::DateTime startTime, float buildCoolTime) {
  if (isRunning()) return;
  startMember = startTime;
  double seconds = coolTime ? (*coolTime > 0.0f ? *coolTime : 0.0) : buildCoolTime;
  auto complete = [this, &startMember, &coolTime](std::int32_t) {
    forget();
    startMember.reset();
    coolTime.reset();
  };
  start(startTime, seconds, complete);
  // A timer without length whose start is not in the past ends at creation without calling
  // back; the build has still come to its end.
  if (m_schedule && m_schedule->done() && startMember) {
    startMember.reset();
    coolTime.reset();
  }
}

void EntrySchedule::reduceBuild(std::optional<float>& coolTime, float seconds) {
  if (!m_schedule) return;
  m_schedule->ReduceTime(seconds);
  double length = m_schedule->duration();
  coolTime = length > 0.0 ? static_cast<float>(length) : 0.0f;
}

void EntrySchedule::remove() {
  if (!m_schedule) return;
  GameScheduleManager::instance()->Remove(m_schedule);
  detach();
}

void EntrySchedule::detach() {
  if (!m_schedule) return;
  if (!m_schedule->done()) m_schedule->Cancle();
  m_schedule->Dispose();
  m_schedule.reset();
}
