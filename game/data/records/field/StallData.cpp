/*
 * Holds the stock arithmetic and build timer of one stall. Build times come from the Stall row,
 * looked up by stallId, so stallId must be set before a build starts; without a row, starting and
 * reducing do nothing.
 */
#include "game/data/records/field/StallData.h"

#include "engine/base/Log.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"
#include "game/data/tables/StallTable.h"

void StallData::repairStoredValues(const RecordRepair& repair) {
  repair.knownRow("stallId", eTable::Stall, stallId);
  repair.atLeastOne("proudctLevel", proudctLevel);
  repair.knownRow("processLevelId", eTable::StallLevels, processLevelId);
  repair.atLeastZero("amount", m_amount);
  repair.finiteTime("coolTime", coolTime);
}

// Cuts off at zero: taking 8 from 5 leaves 0 and reports nothing. Ask canDecreaseAmount first when
// the full amount must be there.
void StallData::decreaseAmount(const BigInteger& value) {
  m_amount -= value;
  if (m_amount < 0) m_amount = 0;
}

bool StallData::canDecreaseAmount(const BigInteger& value) const {
  BigInteger rest = m_amount - value;
  return rest >= 0;
}

void StallData::startBuildSchedule() { startBuildSchedule(recordClockNow()); }

void StallData::startBuildSchedule(engine::DateTime startTime) {
  const StallRow* row = recordRow<StallRow>(eTable::Stall, stallId);
  if (!row) return;
  m_schedule.startBuild(buildStartTime, coolTime, startTime, row->buildCoolTime());
}

void StallData::reduceBuildTime() {
  const StallRow* row = recordRow<StallRow>(eTable::Stall, stallId);
  if (!row) return;
  m_schedule.reduceBuild(coolTime, row->buildReduceTime());
}

void StallData::deserializeDone() {
  // Passes the stored start instead of clock now, so time spent away counts towards the build.
  if (buildStartTime) startBuildSchedule(*buildStartTime);
}
