/*
 * Drives the one timer a decoration has, first for its build and later for its heart cool-down.
 * Both uses share startTime and m_schedule, so only one can run at a time. After loading,
 * activated decides which of the two a stored startTime belongs to.
 */
#include "game/data/records/field/DecoData.h"

#include "engine/base/Log.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/records/RecordTables.h"

namespace {
const DecoRow* decoRow(int decoId) {
  const DecoRow* row = recordRow<DecoRow>(eTable::Deco, decoId);
  return row;
}
}  // namespace

void DecoData::startBuildSchedule() { startBuildSchedule(recordClockNow()); }

void DecoData::startBuildSchedule(engine::DateTime start) {
  const DecoRow* row = decoRow(decoId);
  if (!row) return;
  m_schedule.startBuild(startTime, coolTime, start, row->buildCoolTime());
}

void DecoData::reduceBuildTime() {
  const DecoRow* row = decoRow(decoId);
  if (!row) return;
  m_schedule.reduceBuild(coolTime, row->buildReduceTime());
}

void DecoData::startHeartSchedule() { startHeartSchedule(recordClockNow()); }

void DecoData::startHeartSchedule(engine::DateTime start) {
  // A running build blocks this as well, and the stored startTime then stays as it was.
  if (m_schedule.isRunning()) return;
  const DecoRow* row = decoRow(decoId);
  if (!row) return;
  startTime = start;
  m_schedule.start(start, row->getHeartCoolTime(), [this](std::int32_t) {
    m_schedule.forget();
    // Without this reset the next load would take the finished cool-down for one to resume.
    startTime.reset();
    RecordEvents::notifyMark(eUINotifyMarkEvent::Deco);
    RecordEvents::refreshCollectHeart();
  });
}

void DecoData::deserializeDone() {
  if (!startTime) return;
  if (activated) {
    startHeartSchedule(*startTime);
  } else {
    startBuildSchedule(*startTime);
  }
}
