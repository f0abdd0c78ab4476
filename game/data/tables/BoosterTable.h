#pragma once

#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eBooster.h"

// A booster that an ad starts for a while.
class BoosterRow : public Tamlib::TableRow {
 public:
  int sortOrder() const { return m_sortOrder; }
  eBooster type() const { return m_type; }
  float typeByArg() const { return m_typeByArg; }
  int adsystemId() const { return m_adsystemId; }
  const std::string& iconName() const { return m_iconName; }
  int stringId() const { return m_stringId; }
  int time() const { return m_time; }
  int fieldId() const { return m_fieldId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("sortOrder", m_sortOrder);
    v("type", m_type);
    v("typeByArg", m_typeByArg);
    v("adsystemId", m_adsystemId);
    v("iconName", m_iconName);
    v("stringId", m_stringId);
    v("time", m_time);
    v("fieldId", m_fieldId);
  }

 private:
  int m_sortOrder = 0;  // position in the booster list, lower first
  eBooster m_type{};    // its kind; one per kind and field
  // the kind's argument while it runs (multiplier, seconds or customers per minute)
  float m_typeByArg = 0.0f;
  int m_adsystemId = 0;    // the AdsSystem row of the ad that starts it
  std::string m_iconName;  // sprite name of its icon
  int m_stringId = 0;      // String id of its description
  int m_time = 0;          // seconds it runs
  int m_fieldId = 0;       // the field it belongs to
};

class BoosterTable : public Tamlib::Table<BoosterRow> {};
