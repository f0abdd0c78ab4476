#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One fish kind.
class FishRow : public Tamlib::TableRow {
 public:
  int nameId() const { return m_nameId; }
  const BigInteger& price() const { return m_price; }
  const std::string& iconName() const { return m_iconName; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nameId", m_nameId);
    v("price", m_price);
    v("iconName", m_iconName);
  }

 private:
  int m_nameId = 0;        // String id of its name
  BigInteger m_price;      // gold for one unit, before prestige and booster bonuses
  std::string m_iconName;  // sprite name of its icon
};

class FishTable : public Tamlib::Table<FishRow> {};
