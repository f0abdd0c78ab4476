/*
 * Starts, shortens and resumes a fishing spot's build, taking the durations from its table row and
 * leaving the timing to the schedule. Without a row nothing changes.
 */
#include "game/data/FishingSpotData.h"

#include "engine/base/Log.h"
#include "game/data/FishingSpotTable.h"
#include "game/data/RecordTables.h"

void FishingSpotData::startBuildSchedule() { startBuildSchedule(recordClockNow()); }

void FishingSpotData::startBuildSchedule(engine::DateTime startTime) {
  const FishingSpotRow* row = recordRow<FishingSpotRow>(eTable::FishingSpot, fishingSpotId);
  if (!row) return;
  m_schedule.startBuild(buildStartTime, coolTime, startTime, row->buildCoolTime());
}

void FishingSpotData::reduceBuildTime() {
  const FishingSpotRow* row = recordRow<FishingSpotRow>(eTable::FishingSpot, fishingSpotId);
  if (!row) return;
  m_schedule.reduceBuild(coolTime, row->buildReduceTime());
}

void FishingSpotData::deserializeDone() {
  // Restarts from the stored time, not from now, so time already passed still counts.
  if (buildStartTime) startBuildSchedule(*buildStartTime);
}
