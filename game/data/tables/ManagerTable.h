#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eGrade.h"
#include "game/data/kinds/eManager.h"

// One manager card.
class ManagerRow : public Tamlib::TableRow {
 public:
  int sortOrder() const { return m_sortOrder; }
  int nameId() const { return m_nameId; }
  int typeNameId() const { return m_typeNameId; }
  const std::string& modelName() const { return m_modelName; }
  const std::string& iconName() const { return m_iconName; }
  const std::string& typeIconName() const { return m_typeIconName; }
  eManager managerType() const { return m_managerType; }
  eGrade grade() const { return m_grade; }
  int abilityId() const { return m_abilityId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("sortOrder", m_sortOrder);
    v("nameId", m_nameId);
    v("typeNameId", m_typeNameId);
    v("modelName", m_modelName);
    v("iconName", m_iconName);
    v("typeIconName", m_typeIconName);
    v("managerType", m_managerType);
    v("grade", m_grade);
    v("abilityId", m_abilityId);
  }

 private:
  int m_sortOrder = 0;         // position in the list of its kind, lower first
  int m_nameId = 0;            // String id of its name
  int m_typeNameId = 0;        // String id of its kind text
  std::string m_modelName;     // pool name of its character model
  std::string m_iconName;      // sprite name of its card picture
  std::string m_typeIconName;  // sprite name of its kind icon
  eManager m_managerType{};    // the content kind it can be equipped on
  eGrade m_grade{};            // its grade
  int m_abilityId = 0;         // the ManagerAbility row of its first level
};

// The manager cards, with the cards of each grade in table order built when the table loads.
class ManagerTable : public Tamlib::Table<ManagerRow> {
 public:
  // The cards of that grade in table order; an empty list (logged once) for a grade without
  // cards.
  const std::vector<const ManagerRow*>& getRows(eGrade grade) const;

  void loadDone() override;

 private:
  std::unordered_map<eGrade, std::vector<const ManagerRow*>> m_rowsByGrade;
};
