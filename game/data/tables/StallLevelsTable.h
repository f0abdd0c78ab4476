#pragma once

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// A step of a stall's process chain; a next id of 0 or less ends it.
class StallLevelsRow : public Tamlib::TableRow {
 public:
  int level() const { return m_level; }
  int nextProcessId() const { return m_nextProcessId; }
  const BigInteger& nextProcessLevelCost() const { return m_nextProcessLevelCost; }
  float processTime() const { return m_processTime; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("level", m_level);
    v("nextProcessId", m_nextProcessId);
    v("nextProcessLevelCost", m_nextProcessLevelCost);
    v("processTime", m_processTime);
  }

 private:
  int m_level = 0;                    // the step's level
  int m_nextProcessId = 0;            // next step
  BigInteger m_nextProcessLevelCost;  // gold for that step
  float m_processTime = 0.0f;         // base seconds of one sale while this step is current
};

class StallLevelsTable : public Tamlib::Table<StallLevelsRow> {};
