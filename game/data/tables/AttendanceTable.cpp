/*
 * Finds a calendar day by scanning the rows for level and day together.
 */
#include "game/data/tables/AttendanceTable.h"

const AttendanceRow* AttendanceTable::getRow(int level, int day) const {
  return findRow<AttendanceRow>(
      [level, day](const AttendanceRow* row) { return row && row->level() == level && row->day() == day; });
}
