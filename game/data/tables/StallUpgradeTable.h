#pragma once

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eUpgradeValue.h"

// A curve segment of a stall's product level.
class StallUpgradeRow : public Tamlib::TableRow {
 public:
  int stallId() const { return m_stallId; }
  eUpgradeValue category() const { return m_category; }
  int minLevel() const { return m_minLevel; }
  int maxLevel() const { return m_maxLevel; }
  float riseRate() const { return m_riseRate; }
  const BigInteger& upgradeVolume() const { return m_upgradeVolume; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("stallId", m_stallId);
    v("category", m_category);
    v("minLevel", m_minLevel);
    v("maxLevel", m_maxLevel);
    v("riseRate", m_riseRate);
    v("upgradeVolume", m_upgradeVolume);
  }

 private:
  int m_stallId = 0;           // the Stall row
  eUpgradeValue m_category{};  // Cost (gold of the next level) or Volume (the amount)
  int m_minLevel = 0;          // first level of the segment
  int m_maxLevel = 0;          // last level of the segment, inclusive; 0: no upper end
  float m_riseRate = 0.0f;     // growth per level
  BigInteger m_upgradeVolume;  // value at minLevel
};

class StallUpgradeTable : public Tamlib::Table<StallUpgradeRow> {};
