/*
 * Runs one ad cool-down, with m_startTime as its stored trace: set on start, cleared when the
 * timer ends, and used after loading to resume.
 */
#include "game/data/records/player/AdsTimerData.h"

#include "engine/base/Log.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/records/RecordTables.h"

void AdsTimerData::startSchedule() { startSchedule(recordClockNow()); }

void AdsTimerData::startSchedule(engine::DateTime start) {
  if (m_schedule.isRunning()) return;
  const AdsSystemRow* row = recordRow<AdsSystemRow>(eTable::AdsSystem, m_adsSystemId);
  if (!row) return;
  m_startTime = start;
  // The callback captures this, so the entry must stay at its address while the timer runs.
  m_schedule.start(start, row->intervalTime(), [this](std::int32_t) {
    m_schedule.forget();
    m_startTime.reset();
  });
}

void AdsTimerData::deserializeDone() {
  if (m_startTime) startSchedule(*m_startTime);
}
