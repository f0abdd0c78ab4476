#pragma once

#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One cut scene.
class CutSceneRow : public Tamlib::TableRow {
 public:
  const std::string& name() const { return m_name; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("name", m_name);
  }

 private:
  std::string m_name;  // the name the cut scene manager plays it by
};

class CutSceneTable : public Tamlib::Table<CutSceneRow> {};
