/*
 * Limits attendance to once a calendar day by storing the midnight from which the next one counts.
 */
#include "game/data/AttendanceDB.h"

#include "game/data/AttendanceTable.h"
#include "game/data/DebugSettings.h"
#include "game/data/RecordTables.h"

bool AttendanceDB::canReward() const { return m_nextAttendanceTime < recordClockNow(); }

void AttendanceDB::updateNextAttendance() {
  // With no row for the current id, the id stays and only the time moves on.
  if (const AttendanceRow* row = recordRow<AttendanceRow>(eTable::Attendance, m_attendanceId)) {
    m_attendanceId = row->nextId();
  }
  engine::DateTime today = recordClockNow().date();
  const DebugSettings& debug = *DebugSettings::instance();
  bool skip = debug.isDebugMode() && debug.skipAttendance();
  m_nextAttendanceTime = skip ? today : today.addDays(1);
  save();
}

void AttendanceDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                              Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  // Id 0 marks a new record: it starts at row 1, due since today's midnight.
  if (m_attendanceId == 0) {
    m_attendanceId = 1;
    m_nextAttendanceTime = recordClockNow().date();
  }
}
