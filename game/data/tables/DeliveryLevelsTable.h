#pragma once

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// A step of a delivery's move and process chains; a next id of 0 or less ends that chain.
class DeliveryLevelsRow : public Tamlib::TableRow {
 public:
  int level() const { return m_level; }
  int nextMoveId() const { return m_nextMoveId; }
  const BigInteger& nextMoveLevelCost() const { return m_nextMoveLevelCost; }
  float moveSpeed() const { return m_moveSpeed; }
  int nextProcessId() const { return m_nextProcessId; }
  const BigInteger& nextProcessLevelCost() const { return m_nextProcessLevelCost; }
  float processTime() const { return m_processTime; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("level", m_level);
    v("nextMoveId", m_nextMoveId);
    v("nextMoveLevelCost", m_nextMoveLevelCost);
    v("moveSpeed", m_moveSpeed);
    v("nextProcessId", m_nextProcessId);
    v("nextProcessLevelCost", m_nextProcessLevelCost);
    v("processTime", m_processTime);
  }

 private:
  int m_level = 0;                    // the step's level
  int m_nextMoveId = 0;               // next step of the move chain
  BigInteger m_nextMoveLevelCost;     // gold for that step
  float m_moveSpeed = 0.0f;           // base transporter speed while this is the move chain's step
  int m_nextProcessId = 0;            // next step of the process chain
  BigInteger m_nextProcessLevelCost;  // gold for that step
  float m_processTime = 0.0f;         // base seconds of loading and unloading while this is the process chain's step
};

class DeliveryLevelsTable : public Tamlib::Table<DeliveryLevelsRow> {};
