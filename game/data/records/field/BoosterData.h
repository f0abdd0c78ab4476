#pragma once

#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "game/data/records/DatabaseData.h"
#include "game/data/timers/EntrySchedule.h"

// One booster of the Booster table and the start of its run, if it runs.
class BoosterData : public DatabaseData {
 public:
  int boosterId = 0;

  const std::optional<engine::DateTime>& startTime() const { return m_startTime; }

  const std::shared_ptr<Schedule>& schedule() const { return m_schedule.get(); }
  bool isScheduleDone() const { return !m_schedule.isRunning(); }

  // Starts the booster (the Booster row's time); nothing while it runs.
  void startSchedule();
  void startSchedule(engine::DateTime start);

  void deserializeDone() override;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("boosterId", boosterId);
    v("startTime", m_startTime);
  }

 private:
  void onScheduleComplete();

  std::optional<engine::DateTime> m_startTime;
  EntrySchedule m_schedule;
};
