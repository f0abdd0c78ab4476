#pragma once

#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "game/data/records/DatabaseData.h"
#include "game/data/timers/EntrySchedule.h"
#include "game/data/records/RecordRepair.h"

// A profit boost of one field. Nothing in the game starts one; the record keeps the empty
// entry of the default field.
class ProfitBoostData : public DatabaseData {
 public:
  const std::optional<engine::DateTime>& startTime() const { return m_startTime; }
  float duration() const { return m_duration; }

  const std::shared_ptr<Schedule>& schedule() const { return m_schedule.get(); }
  bool isScheduleDone() const { return !m_schedule.isRunning(); }

  // A duration that is not finite becomes 0.
  void repairStoredValues(const RecordRepair& repair) { repair.finiteTime("duration", m_duration); }

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("startTime", m_startTime);
    v("duration", m_duration);
  }

 private:
  std::optional<engine::DateTime> m_startTime;
  float m_duration = 0.0f;
  EntrySchedule m_schedule;
};
