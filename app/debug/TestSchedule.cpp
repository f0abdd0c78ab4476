/*
 * Adds a looping schedule at start and copies its times into the labels every frame, while the
 * schedule's callback adds up completed intervals in completedCount.
 */
#include "app/debug/TestSchedule.h"

#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/timers/GameScheduleManager.h"

void TestSchedule::start() {
  engine::Ref<TestSchedule> self(this);
  // 25 s at 10 s an interval is two whole intervals and 5 s of the third.
  schedule = GameScheduleManager::instance()->Add(
      engine::TamperResistantClock::now() - engine::TimeSpan::fromSeconds(25.0), engine::TimeSpan::fromSeconds(10.0),
      [self](std::int32_t count) {
        // The callback can outlive this object; the handle then reads null and the count is
        // dropped.
        if (self) self->completedCount += count;
      },
      [](double) {}, true, true);
}

void TestSchedule::update() {
  if (!schedule) return;
  if (m_textStartTime) m_textStartTime->setText(schedule->startTime().toString());
  if (m_textElapsedTime) m_textElapsedTime->setText(schedule->elapsedTime().toString());
  if (m_textRemainingTime) m_textRemainingTime->setText(schedule->remainingTime().toString());
  if (m_textCompltedCount) m_textCompltedCount->setText("Completed Count: " + std::to_string(completedCount));
}
