/*
 * Asks about the stall's own upgrades first and looks up its delivery only when none of them
 * counts. A stall without a table row is judged by its own upgrades alone.
 */
#include "game/screens/widgets/UIStallNotifyMark.h"

#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"

void UIStallNotifyMark::applyStall() {
  if (m_stallId <= 0) return;
  bool shown = anyUpgradable(eFieldContent::Stall, m_stallId, {eUpgrade::StallProduct, eUpgrade::StallProcess});
  if (!shown) {
    if (const auto* row = GameTableManager::instance()->getRow<StallRow>(eTable::Stall, m_stallId)) {
      shown = anyUpgradable(eFieldContent::Delivery, row->deliveryId(),
                            {eUpgrade::TransporterMove, eUpgrade::TransportertProcess, eUpgrade::TransporterTransport});
    }
  }
  setShown(shown);
}
