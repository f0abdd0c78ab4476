/*
 * Lists the boosters of the field being played: it scans the whole Booster table, keeps the rows
 * of that field, sorts them and hands them to the layout group. Without the table the list is
 * empty.
 */
#include "game/screens/rewards/UIBoosterLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/GameTableManager.h"

void UIBoosterLayoutGroup::initialize(Tamlib::UILayoutGroupCreateData* createData) {
  UIGameLayoutGroup::initialize(createData);
  const int fieldId = DBHelper::get<CorePlayDB>()->playFieldId;
  std::vector<SortData> sorted;
  if (const auto* boosters = GameTableManager::instance()->getTable<BoosterTable>(eTable::Booster)) {
    boosters->forEach<BoosterRow>([&sorted, fieldId](int id, const BoosterRow* row) {
      if (!row || row->fieldId() != fieldId) return;
      auto data = std::make_shared<UIBoosterLayoutGroupItemCreateData>();
      data->boosterId = id;
      // The sort key travels beside the data, which itself carries only the booster id.
      sorted.push_back({row->sortOrder(), std::move(data)});
    });
  }
  std::sort(sorted.begin(), sorted.end(), [](const SortData& a, const SortData& b) { return a.sortOrder < b.sortOrder; });
  // Clearing first keeps a repeated initialize from listing the boosters twice.
  clearDatas();
  for (SortData& entry : sorted) addData(std::move(entry.data));
  reload();
}
