#pragma once

#include <vector>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eDecoAbility.h"

// The bonuses of a decoration as three parallel lists; entry i of each is one bonus.
class DecoAbilityRow : public Tamlib::TableRow {
 public:
  const std::vector<int>& abilityDescIds() const { return m_abilityDescIds; }
  const std::vector<eDecoAbility>& abilityTypes() const { return m_abilityTypes; }
  const std::vector<float>& abilityValues() const { return m_abilityValues; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("abilityDescIds", m_abilityDescIds);
    v("abilityTypes", m_abilityTypes);
    v("abilityValues", m_abilityValues);
  }

 private:
  std::vector<int> m_abilityDescIds;         // String id of each bonus's description
  std::vector<eDecoAbility> m_abilityTypes;  // kind of each bonus
  std::vector<float> m_abilityValues;        // fraction of each bonus
};

class DecoAbilityTable : public Tamlib::Table<DecoAbilityRow> {};
