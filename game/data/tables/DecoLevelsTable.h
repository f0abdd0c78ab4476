#pragma once

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// A step of a decoration's level chain.
class DecoLevelsRow : public Tamlib::TableRow {
 public:
  int nextId() const { return m_nextId; }
  int level() const { return m_level; }
  const BigInteger& nextLevelCost() const { return m_nextLevelCost; }
  const BigInteger& heart() const { return m_heart; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nextId", m_nextId);
    v("level", m_level);
    v("nextLevelCost", m_nextLevelCost);
    v("heart", m_heart);
  }

 private:
  int m_nextId = 0;            // next level step; 0 or less: maximum level
  int m_level = 0;             // the step's level
  BigInteger m_nextLevelCost;  // gold to move to the next step
  BigInteger m_heart;          // hearts of one collection while this step is current
};

class DecoLevelsTable : public Tamlib::Table<DecoLevelsRow> {};
