#pragma once

#include <unordered_map>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eLanguage.h"

// One language: its column in the String rows and whether it is offered.
class LanguageRow : public Tamlib::TableRow {
 public:
  eLanguage languageType() const { return m_languageType; }
  int stringIndex() const { return m_stringIndex; }
  int stringLinkId() const { return m_stringLinkId; }
  bool use() const { return m_use; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("languageType", m_languageType);
    v("stringIndex", m_stringIndex);
    v("stringLinkId", m_stringLinkId);
    v("use", m_use);
  }

 private:
  eLanguage m_languageType{};  // the language; at most one row each
  int m_stringIndex = 0;       // its column in every String row's text
  int m_stringLinkId = 0;      // String id of its own display name
  bool m_use = false;          // whether the language list offers it
};

// The languages, with an index by language built when the table loads. Two rows of one
// language fail the load (logged with the language), so the table is not registered.
class LanguageTable : public Tamlib::Table<LanguageRow> {
 public:
  using Table::getRow;
  // The row of that language, or none.
  const LanguageRow* getRow(eLanguage type) const;

  void loadDone() override;

 private:
  std::unordered_map<eLanguage, const LanguageRow*> m_rowsByType;
};
