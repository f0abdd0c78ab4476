#pragma once

#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One shop entry.
class ShopRow : public Tamlib::TableRow {
 public:
  int nameId() const { return m_nameId; }
  int onceGoodsId() const { return m_onceGoodsId; }
  int manyGoodsId() const { return m_manyGoodsId; }
  const std::string& iconName() const { return m_iconName; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nameId", m_nameId);
    v("onceGoodsId", m_onceGoodsId);
    v("manyGoodsId", m_manyGoodsId);
    v("iconName", m_iconName);
  }

 private:
  int m_nameId = 0;        // String id of its title
  int m_onceGoodsId = 0;   // the Goods of the single purchase; 0 or less: none
  int m_manyGoodsId = 0;   // the Goods of the bulk purchase; 0 or less: none
  std::string m_iconName;  // sprite name of its icon
};

class ShopTable : public Tamlib::Table<ShopRow> {};
