/*
 * Turns one dock record into list entries. An entry carries just the dock and fish ids; the stored
 * amount is skipped here because the item reads it itself.
 */
#include "game/screens/content/UIFishStorageLayoutGroup.h"

#include <memory>

#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DockDB.h"
#include "game/screens/content/UIFishStorageLayoutGroupCreateData.h"
#include "game/screens/content/UIFishStorageLayoutGroupItemCreateData.h"

void UIFishStorageLayoutGroup::initialize(Tamlib::UILayoutGroupCreateData* createData) {
  const auto* listData = dynamic_cast<const UIFishStorageLayoutGroupCreateData*>(createData);
  const int dockId = listData ? listData->dockId : 0;
  // Cleared before filling, so initializing again replaces the earlier entries.
  clearDatas();
  const DockDB* docks = DBHelper::get<DockDB>();
  if (const DockData* dock = docks ? docks->get(dockId) : nullptr) {
    for (const auto& [fishId, amount] : dock->fishAmounts()) {
      (void)amount;
      auto data = std::make_shared<UIFishStorageLayoutGroupItemCreateData>();
      data->dockId = dockId;
      data->fishId = fishId;
      addData(data);
    }
  }
  // Reached without a dock record too, so the list then redraws as empty.
  reload();
}
