/*
 * Runs one booster: the start time is stored and a timer of the row's length is set from it. When
 * the timer ends, the start time is cleared and the affected displays are told. After loading, a
 * stored start time goes through the same start path, so the run continues from its original
 * start, not from now.
 */
#include "game/data/records/field/BoosterData.h"

#include "engine/base/Log.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/records/RecordTables.h"

void BoosterData::startSchedule() { startSchedule(recordClockNow()); }

void BoosterData::startSchedule(engine::DateTime start) {
  // Checked before m_startTime is written, so a second start cannot move the start of the current
  // run.
  if (m_schedule.isRunning()) return;
  const BoosterRow* row = recordRow<BoosterRow>(eTable::Booster, boosterId);
  if (!row) return;
  m_startTime = start;
  m_schedule.start(start, row->time(), [this](std::int32_t) { onScheduleComplete(); });
}

void BoosterData::onScheduleComplete() {
  m_schedule.forget();
  // Cleared before the events go out, so a listener reading startTime finds no run.
  m_startTime.reset();
  RecordEvents::refreshAllContentStatus();
  if (const BoosterRow* row = recordRow<BoosterRow>(eTable::Booster, boosterId)) {
    switch (row->type()) {
      case eBooster::Car:
        RecordEvents::refreshProfitPerMinute();
        break;
      case eBooster::Gold:
        RecordEvents::refreshProfitPerMinute();
        RecordEvents::setActiveStallBoostEffect(false);
        break;
      default:
        break;
    }
  }
  RecordEvents::notifyMark(eUINotifyMarkEvent::Booster);
  RecordEvents::refreshBoosterAnimation();
}

void BoosterData::deserializeDone() {
  if (m_startTime) startSchedule(*m_startTime);
}
