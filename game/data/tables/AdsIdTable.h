#pragma once

#include <optional>
#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "framework/data/ads/AdsUnitTypes.h"

// One ad unit of an ad network on a device.
class AdsIdRow : public Tamlib::TableRow {
 public:
  Tamlib::AdsUnitTypes::eCom com() const { return m_com; }
  Tamlib::eAdsDevice device() const { return m_device; }
  Tamlib::AdsUnitTypes::eUnit unit() const { return m_unit; }
  int unitIndex() const { return m_unitIndex; }
  const std::string& appId() const { return m_appId; }
  const std::string& unitId() const { return m_unitId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("com", m_com);
    v("device", m_device);
    v("unit", m_unit);
    v("unitIndex", m_unitIndex);
    v("appId", m_appId);
    v("unitId", m_unitId);
  }

 private:
  Tamlib::AdsUnitTypes::eCom m_com{};    // the network
  Tamlib::eAdsDevice m_device{};         // the device kind
  Tamlib::AdsUnitTypes::eUnit m_unit{};  // the ad kind
  int m_unitIndex = 0;                   // the unit's index among units of its kind
  std::string m_appId;                   // the network's app id
  std::string m_unitId;                  // the network's ad unit id
};

class AdsIdTable : public Tamlib::Table<AdsIdRow> {
 public:
  using Table::findRow;
  // The first row in table order with all four equal, or none.
  const AdsIdRow* findRow(Tamlib::AdsUnitTypes::eCom com, Tamlib::eAdsDevice device, Tamlib::AdsUnitTypes::eUnit unit,
                          int unitIndex) const;
  // The app id of the first row of that network and device, or none.
  std::optional<std::string> getAppId(Tamlib::AdsUnitTypes::eCom com, Tamlib::eAdsDevice device) const;
};
