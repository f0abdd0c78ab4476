#pragma once

#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One day of a daily attendance calendar.
class AttendanceRow : public Tamlib::TableRow {
 public:
  int level() const { return m_level; }
  int day() const { return m_day; }
  int nextId() const { return m_nextId; }
  const std::string& iconName() const { return m_iconName; }
  int rewardLinkId() const { return m_rewardLinkId; }
  int dayNameId() const { return m_dayNameId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("level", m_level);
    v("day", m_day);
    v("nextId", m_nextId);
    v("iconName", m_iconName);
    v("rewardLinkId", m_rewardLinkId);
    v("dayNameId", m_dayNameId);
  }

 private:
  int m_level = 0;         // the calendar the day belongs to
  int m_day = 0;           // the day's number in its calendar
  int m_nextId = 0;        // the row that becomes current once this day is claimed
  std::string m_iconName;  // not read
  int m_rewardLinkId = 0;  // the Reward of the day
  int m_dayNameId = 0;     // String id of the day's label
};

class AttendanceTable : public Tamlib::Table<AttendanceRow> {
 public:
  using Table::getRow;
  // The first row in table order of that calendar and day, or none.
  const AttendanceRow* getRow(int level, int day) const;
};
