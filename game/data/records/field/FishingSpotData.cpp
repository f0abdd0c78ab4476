/*
 * Runs the build timer of one fishing spot and repairs its stored values. The build length and the
 * reduction come from the FishingSpot row, while buildStartTime and coolTime are handed to the
 * timer code as the entry's own state. After loading, a stored buildStartTime restarts the build
 * from that moment.
 */
#include "game/data/records/field/FishingSpotData.h"

#include "engine/base/Log.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void FishingSpotData::repairStoredValues(const RecordRepair& repair) {
  repair.knownRow("fishingSpotId", eTable::FishingSpot, fishingSpotId);
  repair.atLeastOne("shipTransportLevel", shipTransportLevel);
  repair.knownRow("shipMoveLevelId", eTable::FishingSpotLevels, shipMoveLevelId);
  repair.knownRow("shipProcessLevelId", eTable::FishingSpotLevels, shipProcessLevelId);
  repair.knownRow("anglerHireLevelId", eTable::FishingSpotLevels, anglerHireLevelId);
  repair.finiteTime("coolTime", coolTime);
}

void FishingSpotData::startBuildSchedule() { startBuildSchedule(recordClockNow()); }

void FishingSpotData::startBuildSchedule(engine::DateTime startTime) {
  const FishingSpotRow* row = recordRow<FishingSpotRow>(eTable::FishingSpot, fishingSpotId);
  // Without a row there is no build length, so no timer starts and the stored members stay.
  if (!row) return;
  m_schedule.startBuild(buildStartTime, coolTime, startTime, row->buildCoolTime());
}

void FishingSpotData::reduceBuildTime() {
  const FishingSpotRow* row = recordRow<FishingSpotRow>(eTable::FishingSpot, fishingSpotId);
  if (!row) return;
  m_schedule.reduceBuild(coolTime, row->buildReduceTime());
}

void FishingSpotData::deserializeDone() {
  // An empty buildStartTime means no build was stored, so nothing is started.
  if (buildStartTime) startBuildSchedule(*buildStartTime);
}
