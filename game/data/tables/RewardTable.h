#pragma once

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eReward.h"

// One reward.
class RewardRow : public Tamlib::TableRow {
 public:
  eReward rewardType() const { return m_rewardType; }
  int minCount() const { return m_minCount; }
  int maxCount() const { return m_maxCount; }
  int managerboxId() const { return m_managerboxId; }
  int managerLinkId() const { return m_managerLinkId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("rewardType", m_rewardType);
    v("minCount", m_minCount);
    v("maxCount", m_maxCount);
    v("managerboxId", m_managerboxId);
    v("managerLinkId", m_managerLinkId);
  }

 private:
  eReward m_rewardType{};   // what is given
  int m_minCount = 0;       // not read
  int m_maxCount = 0;       // how much is given
  int m_managerboxId = 0;   // the ManagerBox, for ManagerBox rewards
  int m_managerLinkId = 0;  // the Manager, for Manager rewards
};

class RewardTable : public Tamlib::Table<RewardRow> {};
