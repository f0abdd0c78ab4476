#pragma once

#include "engine/base/DateTime.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"

// The daily attendance calendar: the current day's row and when its reward is due. Days
// turn at local midnight of the tamper-resistant clock.
class AttendanceDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Attendance;

  int attendanceId() const { return m_attendanceId; }
  engine::DateTime nextAttendanceTime() const { return m_nextAttendanceTime; }

  // The due time lies strictly before clock now.
  bool canReward() const;
  // After a claim: the next row, due at the coming midnight (today in the debug mode that
  // skips attendance); saves.
  void updateNextAttendance();

  // A record never initialised starts at day 1, due at once.
  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Brings stored values back into range (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("attendanceId", m_attendanceId);
    v("nextAttendanceTime", m_nextAttendanceTime);
    GameDatabase::describe(v);
  }

 private:
  int m_attendanceId = 0;
  engine::DateTime m_nextAttendanceTime;
};
