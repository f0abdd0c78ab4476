#pragma once

#include <vector>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// Rewards given together.
class RewardPackageRow : public Tamlib::TableRow {
 public:
  const std::vector<int>& rewardIds() const { return m_rewardIds; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("rewardIds", m_rewardIds);
  }

 private:
  std::vector<int> m_rewardIds;  // the Reward rows, given in list order
};

class RewardPackageTable : public Tamlib::Table<RewardPackageRow> {};
