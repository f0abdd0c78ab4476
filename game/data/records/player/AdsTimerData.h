#pragma once

#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "game/data/records/DatabaseData.h"
#include "game/data/timers/EntrySchedule.h"
#include "game/data/records/RecordRepair.h"

// The cool-down of one ad placement (an AdsSystem row).
class AdsTimerData : public DatabaseData {
 public:
  int adsSystemId() const { return m_adsSystemId; }
  const std::optional<engine::DateTime>& startTime() const { return m_startTime; }
  float remainingSaveTime() const { return m_remainingSaveTime; }

  AdsTimerData() = default;
  explicit AdsTimerData(int adsSystemId) : m_adsSystemId(adsSystemId) {}

  void initialize(int adsSystemId) { m_adsSystemId = adsSystemId; }
  using DatabaseData::initialize;

  const std::shared_ptr<Schedule>& schedule() const { return m_schedule.get(); }
  bool isScheduleDone() const { return !m_schedule.isRunning(); }

  // Starts the cool-down (the AdsSystem row's intervalTime); nothing while one runs.
  void startSchedule();
  void startSchedule(engine::DateTime start);

  // A stored time that is not finite becomes 0.
  void repairStoredValues(const RecordRepair& repair) { repair.finiteTime("remainingSaveTime", m_remainingSaveTime); }

  void deserializeDone() override;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("adsSystemId", m_adsSystemId);
    v("startTime", m_startTime);
    v("remainingSaveTime", m_remainingSaveTime);
  }

 private:
  int m_adsSystemId = 0;
  std::optional<engine::DateTime> m_startTime;
  float m_remainingSaveTime = 0.0f;  // obsolete, always 0
  EntrySchedule m_schedule;
};
