#pragma once

#include <string>
#include <vector>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eGrade.h"

// A manager box and the chances of its grades.
class ManagerBoxRow : public Tamlib::TableRow {
 public:
  int nameId() const { return m_nameId; }
  const std::string& iconName() const { return m_iconName; }
  int prefabResId() const { return m_prefabResId; }
  const std::vector<eGrade>& gradeTypes() const { return m_gradeTypes; }
  const std::vector<float>& probabilities() const { return m_probabilities; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nameId", m_nameId);
    v("iconName", m_iconName);
    v("prefabResId", m_prefabResId);
    v("gradeTypes", m_gradeTypes);
    v("probabilities", m_probabilities);
  }

 private:
  int m_nameId = 0;                    // String id of its name
  std::string m_iconName;              // sprite name of its icon
  int m_prefabResId = 0;               // the Resource row of the box model
  std::vector<eGrade> m_gradeTypes;    // the grades it can give
  std::vector<float> m_probabilities;  // chance of each grade, parallel to gradeTypes
};

class ManagerBoxTable : public Tamlib::Table<ManagerBoxRow> {};
