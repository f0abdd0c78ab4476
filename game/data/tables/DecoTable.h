#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eCostType.h"

// One decoration.
class DecoRow : public Tamlib::TableRow {
 public:
  int fieldId() const { return m_fieldId; }
  int sortOrder() const { return m_sortOrder; }
  int nameId() const { return m_nameId; }
  int resId() const { return m_resId; }
  const std::string& iconName() const { return m_iconName; }
  eCostType costType() const { return m_costType; }
  const BigInteger& cost() const { return m_cost; }
  int startLevelsId() const { return m_startLevelsId; }
  float getHeartCoolTime() const { return m_getHeartCoolTime; }
  float buildCoolTime() const { return m_buildCoolTime; }
  float buildReduceTime() const { return m_buildReduceTime; }
  int buildSkipCost() const { return m_buildSkipCost; }
  int adsSystemId() const { return m_adsSystemId; }
  int abilityLinkId() const { return m_abilityLinkId; }
  int cutSceneId() const { return m_cutSceneId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("fieldId", m_fieldId);
    v("sortOrder", m_sortOrder);
    v("nameId", m_nameId);
    v("resId", m_resId);
    v("iconName", m_iconName);
    v("costType", m_costType);
    v("cost", m_cost);
    v("startLevelsId", m_startLevelsId);
    v("getHeartCoolTime", m_getHeartCoolTime);
    v("buildCoolTime", m_buildCoolTime);
    v("buildReduceTime", m_buildReduceTime);
    v("buildSkipCost", m_buildSkipCost);
    v("adsSystemId", m_adsSystemId);
    v("abilityLinkId", m_abilityLinkId);
    v("cutSceneId", m_cutSceneId);
  }

 private:
  int m_fieldId = 0;                // the field it belongs to
  int m_sortOrder = 0;              // not read
  int m_nameId = 0;                 // String id of its name
  int m_resId = 0;                  // not read
  std::string m_iconName;           // sprite name of its icon
  eCostType m_costType{};           // the currency of its price
  BigInteger m_cost;                // its price (a Gem price must fit a 32-bit int)
  int m_startLevelsId = 0;          // the DecoLevels row it starts at, and returns to on a prestige
  float m_getHeartCoolTime = 0.0f;  // seconds between two heart collections
  float m_buildCoolTime = 0.0f;     // seconds the building takes
  float m_buildReduceTime = 0.0f;   // seconds one watched ad takes off a running build
  int m_buildSkipCost = 0;          // gems per BuildSkipCostIntervalTime seconds of remaining build time
  int m_adsSystemId = 0;            // not read
  int m_abilityLinkId = 0;          // its DecoAbility row
  int m_cutSceneId = 0;             // the CutScene played first when it is revealed
};

class DecoTable : public Tamlib::Table<DecoRow> {};
