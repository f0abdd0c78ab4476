#pragma once

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// A step of a fishing spot's hire, move and process chains; a next id of 0 or less
// ends that chain.
class FishingSpotLevelsRow : public Tamlib::TableRow {
 public:
  int level() const { return m_level; }
  int nextAnglerHireId() const { return m_nextAnglerHireId; }
  const BigInteger& nextAnglerHireLevelCost() const { return m_nextAnglerHireLevelCost; }
  int nextShipMoveId() const { return m_nextShipMoveId; }
  const BigInteger& nextShipMoveLevelCost() const { return m_nextShipMoveLevelCost; }
  float shipMoveSpeed() const { return m_shipMoveSpeed; }
  int nextShipProcessId() const { return m_nextShipProcessId; }
  const BigInteger& nextShipProcessLevelCost() const { return m_nextShipProcessLevelCost; }
  float processTime() const { return m_processTime; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("level", m_level);
    v("nextAnglerHireId", m_nextAnglerHireId);
    v("nextAnglerHireLevelCost", m_nextAnglerHireLevelCost);
    v("nextShipMoveId", m_nextShipMoveId);
    v("nextShipMoveLevelCost", m_nextShipMoveLevelCost);
    v("shipMoveSpeed", m_shipMoveSpeed);
    v("nextShipProcessId", m_nextShipProcessId);
    v("nextShipProcessLevelCost", m_nextShipProcessLevelCost);
    v("processTime", m_processTime);
  }

 private:
  int m_level = 0;                        // the step's level; for the hire chain also the number of anglers
  int m_nextAnglerHireId = 0;             // next step of the hire chain
  BigInteger m_nextAnglerHireLevelCost;   // gold for that step
  int m_nextShipMoveId = 0;               // next step of the move chain
  BigInteger m_nextShipMoveLevelCost;     // gold for that step
  float m_shipMoveSpeed = 0.0f;           // base ship speed while this is the move chain's step
  int m_nextShipProcessId = 0;            // next step of the process chain
  BigInteger m_nextShipProcessLevelCost;  // gold for that step
  float m_processTime = 0.0f;  // base seconds of fishing and unloading while this is the process chain's step
};

class FishingSpotLevelsTable : public Tamlib::Table<FishingSpotLevelsRow> {};
