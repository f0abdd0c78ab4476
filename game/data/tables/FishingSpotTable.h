#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One fishing spot with its ship.
class FishingSpotRow : public Tamlib::TableRow {
 public:
  int nameId() const { return m_nameId; }
  int prevId() const { return m_prevId; }
  int nextId() const { return m_nextId; }
  int fieldId() const { return m_fieldId; }
  int fishId() const { return m_fishId; }
  int startLevelsId() const { return m_startLevelsId; }
  int shipLimit() const { return m_shipLimit; }
  int slotDefaultCount() const { return m_slotDefaultCount; }
  const BigInteger& cost() const { return m_cost; }
  float buildCoolTime() const { return m_buildCoolTime; }
  float buildReduceTime() const { return m_buildReduceTime; }
  int buildSkipCost() const { return m_buildSkipCost; }
  int adsSystemId() const { return m_adsSystemId; }
  const std::string& shipModelName() const { return m_shipModelName; }
  const std::string& iconName() const { return m_iconName; }
  int gradeNameId() const { return m_gradeNameId; }
  const std::string& animationName() const { return m_animationName; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nameId", m_nameId);
    v("prevId", m_prevId);
    v("nextId", m_nextId);
    v("fieldId", m_fieldId);
    v("fishId", m_fishId);
    v("startLevelsId", m_startLevelsId);
    v("shipLimit", m_shipLimit);
    v("slotDefaultCount", m_slotDefaultCount);
    v("cost", m_cost);
    v("buildCoolTime", m_buildCoolTime);
    v("buildReduceTime", m_buildReduceTime);
    v("buildSkipCost", m_buildSkipCost);
    v("adsSystemId", m_adsSystemId);
    v("shipModelName", m_shipModelName);
    v("iconName", m_iconName);
    v("gradeNameId", m_gradeNameId);
    v("animationName", m_animationName);
  }

 private:
  int m_nameId = 0;                // String id of its name
  int m_prevId = 0;                // previous spot in build and page order
  int m_nextId = 0;                // next spot in build and page order; 0 or less: none
  int m_fieldId = 0;               // the field it belongs to
  int m_fishId = 0;                // the Fish its ship catches
  int m_startLevelsId = 0;         // the FishingSpotLevels row where its hire, move and process chains start
  int m_shipLimit = 0;             // number of anglers the ship takes
  int m_slotDefaultCount = 0;      // not read
  BigInteger m_cost;               // gold to build it
  float m_buildCoolTime = 0.0f;    // seconds the building takes
  float m_buildReduceTime = 0.0f;  // seconds one watched ad takes off a running build
  int m_buildSkipCost = 0;         // gems per BuildSkipCostIntervalTime seconds of remaining build time
  int m_adsSystemId = 0;           // not read
  std::string m_shipModelName;     // pool name of the ship model
  std::string m_iconName;          // sprite name of its icon
  int m_gradeNameId = 0;           // String id of its grade text
  std::string m_animationName;     // not read
};

class FishingSpotTable : public Tamlib::Table<FishingSpotRow> {};
