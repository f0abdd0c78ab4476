#pragma once

#include <unordered_map>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eQuestType.h"

// The title of a quest kind.
class QuestTypeRow : public Tamlib::TableRow {
 public:
  eQuestType questType() const { return m_questType; }
  int nameId() const { return m_nameId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("questType", m_questType);
    v("nameId", m_nameId);
  }

 private:
  eQuestType m_questType{};  // the kind; at most one row per kind
  int m_nameId = 0;          // String id of the quest title
};

// The quest kinds, with an index by kind built when the table loads. Two rows of one kind
// fail the load (logged with the kind), so the table is not registered.
class QuestTypeTable : public Tamlib::Table<QuestTypeRow> {
 public:
  using Table::getRow;
  // The row of that kind; none (logged once) for a kind without a row.
  const QuestTypeRow* getRow(eQuestType type) const;

  void loadDone() override;

 private:
  std::unordered_map<eQuestType, const QuestTypeRow*> m_rowsByType;
};
