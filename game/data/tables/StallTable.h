#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One market stall.
class StallRow : public Tamlib::TableRow {
 public:
  int nameId() const { return m_nameId; }
  int prevId() const { return m_prevId; }
  int nextId() const { return m_nextId; }
  int fieldId() const { return m_fieldId; }
  int deliveryId() const { return m_deliveryId; }
  int fishId() const { return m_fishId; }
  int startLevelsId() const { return m_startLevelsId; }
  int slotDefaultCount() const { return m_slotDefaultCount; }
  const BigInteger& cost() const { return m_cost; }
  float buildCoolTime() const { return m_buildCoolTime; }
  float buildReduceTime() const { return m_buildReduceTime; }
  int buildSkipCost() const { return m_buildSkipCost; }
  int adsSystemId() const { return m_adsSystemId; }
  int addCustomerPerMinute() const { return m_addCustomerPerMinute; }
  const std::string& iconName() const { return m_iconName; }
  const std::string& animationName() const { return m_animationName; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nameId", m_nameId);
    v("prevId", m_prevId);
    v("nextId", m_nextId);
    v("fieldId", m_fieldId);
    v("deliveryId", m_deliveryId);
    v("fishId", m_fishId);
    v("startLevelsId", m_startLevelsId);
    v("slotDefaultCount", m_slotDefaultCount);
    v("cost", m_cost);
    v("buildCoolTime", m_buildCoolTime);
    v("buildReduceTime", m_buildReduceTime);
    v("buildSkipCost", m_buildSkipCost);
    v("adsSystemId", m_adsSystemId);
    v("addCustomerPerMinute", m_addCustomerPerMinute);
    v("iconName", m_iconName);
    v("animationName", m_animationName);
  }

 private:
  int m_nameId = 0;                // String id of its name
  int m_prevId = 0;                // previous stall in build and page order
  int m_nextId = 0;                // next stall in build and page order
  int m_fieldId = 0;               // the field it belongs to
  int m_deliveryId = 0;            // the Delivery that serves it
  int m_fishId = 0;                // the Fish it sells; its price is the base sale price
  int m_startLevelsId = 0;         // the StallLevels row where its process chain starts
  int m_slotDefaultCount = 0;      // not read
  BigInteger m_cost;               // gold to build it
  float m_buildCoolTime = 0.0f;    // seconds the building takes
  float m_buildReduceTime = 0.0f;  // seconds one watched ad takes off a running build
  int m_buildSkipCost = 0;         // gems per BuildSkipCostIntervalTime seconds of remaining build time
  int m_adsSystemId = 0;           // not read
  int m_addCustomerPerMinute = 0;  // customers per minute it adds to the spawning
  std::string m_iconName;          // sprite name of its icon
  std::string m_animationName;     // not read
};

class StallTable : public Tamlib::Table<StallRow> {};
