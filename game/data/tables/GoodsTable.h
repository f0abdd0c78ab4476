#pragma once

#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/ePay.h"

// A purchasable item.
class GoodsRow : public Tamlib::TableRow {
 public:
  ePay payType() const { return m_payType; }
  int nameId() const { return m_nameId; }
  int price() const { return m_price; }
  int rewardId() const { return m_rewardId; }
  int rewardPackageId() const { return m_rewardPackageId; }
  int adsSystemId() const { return m_adsSystemId; }
  const std::string& iconName() const { return m_iconName; }
  int limit() const { return m_limit; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("payType", m_payType);
    v("nameId", m_nameId);
    v("price", m_price);
    v("rewardId", m_rewardId);
    v("rewardPackageId", m_rewardPackageId);
    v("adsSystemId", m_adsSystemId);
    v("iconName", m_iconName);
    v("limit", m_limit);
  }

 private:
  ePay m_payType{};           // how it is paid
  int m_nameId = 0;           // String id of its name
  int m_price = 0;            // gems or hearts paid
  int m_rewardId = 0;         // the Reward given when rewardPackageId is 0 or less
  int m_rewardPackageId = 0;  // the RewardPackage given instead, when above 0
  int m_adsSystemId = 0;      // for Ads goods, the AdsSystem row; 0 or less: none
  std::string m_iconName;     // sprite name of its icon
  int m_limit = 0;            // how often it may be bought
};

class GoodsTable : public Tamlib::Table<GoodsRow> {};
