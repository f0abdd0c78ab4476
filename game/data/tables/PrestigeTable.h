#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One prestige tier.
class PrestigeRow : public Tamlib::TableRow {
 public:
  int prevId() const { return m_prevId; }
  int nextId() const { return m_nextId; }
  int nameId() const { return m_nameId; }
  int resId() const { return m_resId; }
  const std::string& iconName() const { return m_iconName; }
  const BigInteger& cost() const { return m_cost; }
  int descStringId() const { return m_descStringId; }
  int goldRateValue() const { return m_goldRateValue; }
  int startLinearQuestId() const { return m_startLinearQuestId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("prevId", m_prevId);
    v("nextId", m_nextId);
    v("nameId", m_nameId);
    v("resId", m_resId);
    v("iconName", m_iconName);
    v("cost", m_cost);
    v("descStringId", m_descStringId);
    v("goldRateValue", m_goldRateValue);
    v("startLinearQuestId", m_startLinearQuestId);
  }

 private:
  int m_prevId = 0;              // previous tier
  int m_nextId = 0;              // next tier, the one to buy next
  int m_nameId = 0;              // String id of its name
  int m_resId = 0;               // the Resource row of its scenery
  std::string m_iconName;        // sprite name of its icon
  BigInteger m_cost;             // gold to buy this tier
  int m_descStringId = 0;        // String id of its description
  int m_goldRateValue = 0;       // sale bonus as a multiple of the price; 0 or less: none shown
  int m_startLinearQuestId = 0;  // the LinearQuest row the quest line moves to at this tier
};

class PrestigeTable : public Tamlib::Table<PrestigeRow> {};
