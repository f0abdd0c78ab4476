/*
 * Moves the attendance calendar forward one row per claim and decides when the next claim is due.
 * Due times are whole dates, so the hour of a claim does not shift the next one.
 */
#include "game/data/records/player/AttendanceDB.h"

#include "game/data/tables/AttendanceTable.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

bool AttendanceDB::canReward() const { return m_nextAttendanceTime < recordClockNow(); }

void AttendanceDB::updateNextAttendance() {
  // Without a row the id stays put, yet the due time still moves on.
  if (const AttendanceRow* row = recordRow<AttendanceRow>(eTable::Attendance, m_attendanceId)) {
    m_attendanceId = row->nextId();
  }
  engine::DateTime today = recordClockNow().date();
  const DebugSettings& debug = *DebugSettings::instance();
  bool skip = debug.isDebugMode() && debug.skipAttendance();
  // A claim on the 5th at 18:00 is next due on the 6th at 00:00; with skip it is the 5th at 00:00,
  // already past.
  m_nextAttendanceTime = skip ? today : today.addDays(1);
  save();
}

void AttendanceDB::checkAndModifyData() {
  RecordRepair("Attendance").knownRow("attendanceId", eTable::Attendance, m_attendanceId);
}

void AttendanceDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                              Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  // Id 0 marks a record that was never set up.
  if (m_attendanceId == 0) {
    m_attendanceId = 1;
    m_nextAttendanceTime = recordClockNow().date();
  }
}
