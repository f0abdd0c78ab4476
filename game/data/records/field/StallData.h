#pragma once

#include <memory>
#include <optional>

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "game/data/records/DatabaseData.h"
#include "game/data/timers/EntrySchedule.h"
#include "game/data/records/field/ManagerSlotData.h"

class RecordRepair;

// One market stall of the harbour: levels, stock, manager slot and its build.
class StallData : public DatabaseData {
 public:
  int stallId = 0;
  bool activated = false;
  int proudctLevel = 1;
  int proudctLevelId = 0;  // obsolete, kept in the stored form
  int processLevelId = 0;
  ManagerSlotData slot;
  std::optional<engine::DateTime> buildStartTime;
  std::optional<float> coolTime;

  const BigInteger& amount() const { return m_amount; }
  void increaseAmount(const BigInteger& value) { m_amount += value; }
  void decreaseAmount(const BigInteger& value);
  bool canDecreaseAmount(const BigInteger& value) const;

  const std::shared_ptr<Schedule>& schedule() const { return m_schedule.get(); }
  bool isScheduleDone() const { return !m_schedule.isRunning(); }

  // Starts the build at clock now, or at `startTime`; nothing while a build runs.
  void startBuildSchedule();
  void startBuildSchedule(engine::DateTime startTime);
  // Takes the Stall row's buildReduceTime off the running build.
  void reduceBuildTime();
  // Drops the running build's timer; the stored members stay.
  void clear() { m_schedule.remove(); }

  // A stored negative stock becomes 0, a price level below 1 becomes 1, a build time that is
  // not finite 0; ids without rows are logged.
  void repairStoredValues(const RecordRepair& repair);

  void deserializeDone() override;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("stallId", stallId);
    v("activated", activated);
    v("proudctLevel", proudctLevel);
    v("proudctLevelId", proudctLevelId);
    v("processLevelId", processLevelId);
    v("amount", m_amount);
    v("slot", slot);
    v("buildStartTime", buildStartTime);
    v("coolTime", coolTime);
  }

 private:
  BigInteger m_amount = 0;
  EntrySchedule m_schedule;
};
