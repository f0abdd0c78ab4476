#pragma once

#include <string>
#include <vector>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One text id: the text in every language, one element per language column (the
// Language row's stringIndex). Texts may be composite formats ({0}, {1}, ...).
class StringRow : public Tamlib::TableRow {
 public:
  const std::vector<std::string>& text() const { return m_text; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("text", m_text);
  }

 private:
  std::vector<std::string> m_text;  // the text per language column
};

class StringTable : public Tamlib::Table<StringRow> {};
