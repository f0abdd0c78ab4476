#pragma once

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "framework/data/ads/AdsUnitTypes.h"

// One ad placement.
class AdsSystemRow : public Tamlib::TableRow {
 public:
  Tamlib::AdsUnitTypes::eUnit adsUnit() const { return m_adsUnit; }
  int adsUnitIndex() const { return m_adsUnitIndex; }
  int intervalTime() const { return m_intervalTime; }
  bool active() const { return m_active; }
  bool isAffectNoads() const { return m_isAffectNoads; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("adsUnit", m_adsUnit);
    v("adsUnitIndex", m_adsUnitIndex);
    v("intervalTime", m_intervalTime);
    v("active", m_active);
    v("isAffectNoads", m_isAffectNoads);
  }

 private:
  Tamlib::AdsUnitTypes::eUnit m_adsUnit{};  // the kind of ad shown
  int m_adsUnitIndex = 0;                   // which registered unit of that kind shows it
  int m_intervalTime = 0;                   // seconds of the placement's cool-down
  bool m_active = false;                    // false switches the placement off
  bool m_isAffectNoads = false;             // true when no-ads waives the placement
};

class AdsSystemTable : public Tamlib::Table<AdsSystemRow> {};
