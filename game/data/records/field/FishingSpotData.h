#pragma once

#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "game/data/records/DatabaseData.h"
#include "game/data/timers/EntrySchedule.h"
#include "game/data/records/field/ManagerSlotData.h"

class RecordRepair;

// One fishing spot of the harbour with its ship: levels, manager slot and its build.
class FishingSpotData : public DatabaseData {
 public:
  int fishingSpotId = 0;
  bool activated = false;
  int shipTransportLevel = 1;
  int shipTransportLevelId = 0;  // obsolete, kept in the stored form
  int shipMoveLevelId = 0;
  int shipProcessLevelId = 0;
  int anglerHireLevelId = 0;
  ManagerSlotData slot;
  std::optional<engine::DateTime> buildStartTime;
  std::optional<float> coolTime;

  const std::shared_ptr<Schedule>& schedule() const { return m_schedule.get(); }
  bool isScheduleDone() const { return !m_schedule.isRunning(); }

  // Starts the build at clock now, or at `startTime`; nothing while a build runs.
  void startBuildSchedule();
  void startBuildSchedule(engine::DateTime startTime);
  // Takes the FishingSpot row's buildReduceTime off the running build.
  void reduceBuildTime();
  // Drops the running build's timer; the stored members stay.
  void clear() { m_schedule.remove(); }

  // A ship level below 1 becomes 1, a build time that is not finite 0; ids without rows are
  // logged.
  void repairStoredValues(const RecordRepair& repair);

  void deserializeDone() override;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("fishingSpotId", fishingSpotId);
    v("activated", activated);
    v("shipTransportLevel", shipTransportLevel);
    v("shipTransportLevelId", shipTransportLevelId);
    v("shipMoveLevelId", shipMoveLevelId);
    v("shipProcessLevelId", shipProcessLevelId);
    v("anglerHireLevelId", anglerHireLevelId);
    v("slot", slot);
    v("buildStartTime", buildStartTime);
    v("coolTime", coolTime);
  }

 private:
  EntrySchedule m_schedule;
};
