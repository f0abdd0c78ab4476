#pragma once

#include <vector>

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eManagerAbility.h"

// One level of a manager card; the levels of a card form a chain.
class ManagerAbilityRow : public Tamlib::TableRow {
 public:
  int nextId() const { return m_nextId; }
  int level() const { return m_level; }
  const std::vector<eManagerAbility>& abilityTypes() const { return m_abilityTypes; }
  const std::vector<int>& descStringIds() const { return m_descStringIds; }
  const std::vector<float>& abilityValues() const { return m_abilityValues; }
  int needCardCount() const { return m_needCardCount; }
  const BigInteger& needHeartCount() const { return m_needHeartCount; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nextId", m_nextId);
    v("level", m_level);
    v("abilityTypes", m_abilityTypes);
    v("descStringIds", m_descStringIds);
    v("abilityValues", m_abilityValues);
    v("needCardCount", m_needCardCount);
    v("needHeartCount", m_needHeartCount);
  }

 private:
  int m_nextId = 0;                             // the next level; exactly 0: the maximum level
  int m_level = 0;                              // the level number
  std::vector<eManagerAbility> m_abilityTypes;  // kind of each bonus
  std::vector<int> m_descStringIds;             // String id of each bonus's description
  std::vector<float> m_abilityValues;           // fraction of each bonus
  int m_needCardCount = 0;                      // cards used up to reach the next level
  BigInteger m_needHeartCount;                  // hearts paid to reach the next level
};

class ManagerAbilityTable : public Tamlib::Table<ManagerAbilityRow> {};
