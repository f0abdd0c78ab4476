/*
 * Decides whether the dock's mark is shown by finding the next thing to buy and comparing its cost
 * with the gold held. applyDock goes from the play record to the field row, then to the dock row,
 * which gives the start ids. nextRow then walks one step along the spot chain and, if that yields
 * nothing, along the stall chain.
 */
#include "game/screens/widgets/UIDockNotifyMark.h"

#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"

namespace {

// The row of the content bought after the last one: the start row while the record holds
// none, else the row after the last bought; none when that chain has ended.
template <class Row>
const Row* nextRow(eTable table, bool anyBought, int lastId, int startId) {
  GameTableManager& tables = *GameTableManager::instance();
  if (!anyBought) return tables.getRow<Row>(table, startId);
  // Something is bought but no last id is recorded, so there is no place to continue from.
  if (lastId <= 0) return nullptr;
  const Row* last = tables.getRow<Row>(table, lastId);
  // A nextId of 0 or less ends the chain. For example, a last row 5 with nextId 6 gives row 6, and
  // with nextId 0 gives none.
  if (!last || last->nextId() <= 0) return nullptr;
  return tables.getRow<Row>(table, last->nextId());
}

}  // namespace

void UIDockNotifyMark::applyDock() {
  if (m_dockId <= 0) return;
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  const CorePlayData* data = play ? play->getPlayData() : nullptr;
  GameTableManager& tables = *GameTableManager::instance();
  const FieldRow* field = play ? tables.getRow<FieldRow>(eTable::Field, play->playFieldId) : nullptr;
  const DockRow* dock = field ? tables.getRow<DockRow>(eTable::Dock, field->dockId()) : nullptr;
  // Any gap in the lookup chain hides the mark, so a result from an earlier pass does not linger.
  if (!data || !dock) {
    setShown(false);
    return;
  }
  const FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  const StallDB* stalls = DBHelper::get<StallDB>();
  const FishingSpotRow* spot = nextRow<FishingSpotRow>(eTable::FishingSpot, spots && !spots->datas().empty(),
                                                       data->lastFishingSpotId, dock->startFishingSpotId());
  // A spot that is too dear still ends the search here, so an affordable stall does not light the
  // mark.
  if (spot) {
    setShown(data->canDecreaseGold(spot->cost()));
    return;
  }
  const StallRow* stall =
      nextRow<StallRow>(eTable::Stall, stalls && !stalls->datas().empty(), data->lastStallId, dock->startStallId());
  setShown(stall && data->canDecreaseGold(stall->cost()));
}
