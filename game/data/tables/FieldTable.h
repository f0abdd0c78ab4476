#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One harbour field.
class FieldRow : public Tamlib::TableRow {
 public:
  const std::string& fieldSceneName() const { return m_fieldSceneName; }
  const BigInteger& defaultGold() const { return m_defaultGold; }
  int dockId() const { return m_dockId; }
  int stallCount() const { return m_stallCount; }
  int spotCount() const { return m_spotCount; }
  int startPrestigeId() const { return m_startPrestigeId; }
  int startLinearQuestId() const { return m_startLinearQuestId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("fieldSceneName", m_fieldSceneName);
    v("defaultGold", m_defaultGold);
    v("dockId", m_dockId);
    v("stallCount", m_stallCount);
    v("spotCount", m_spotCount);
    v("startPrestigeId", m_startPrestigeId);
    v("startLinearQuestId", m_startLinearQuestId);
  }

 private:
  std::string m_fieldSceneName;  // name of the field's scene (not read)
  BigInteger m_defaultGold;      // gold of a new play record, and the gold a prestige resets the field to
  int m_dockId = 0;              // the field's Dock row, also the key of its dock record
  int m_stallCount = 0;          // number of stalls of the field
  int m_spotCount = 0;           // number of fishing spots of the field
  int m_startPrestigeId = 0;     // the Prestige row the play record starts at
  int m_startLinearQuestId = 0;  // the LinearQuest row the quest record starts at
};

class FieldTable : public Tamlib::Table<FieldRow> {};
