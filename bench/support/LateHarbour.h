/*
 * Fills the save records content by content: each table row gets an entry, high counters, level
 * ids moved along their chains, and a manager in its slot. The list of placed managers is shared
 * by stalls, deliveries and fishing spots, so no manager is placed twice. The design tables must
 * be loaded and the records created before fillRecords is called, since it reads straight through
 * both.
 */
#pragma once

// The records of a late-game harbour on the shipped data, for the benchmarks that need one.

#include <algorithm>
#include <vector>

#include "bench/support/ShippedTables.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"

namespace bench {

// The first manager of the kind not placed yet.
inline int nextManager(eManager kind, std::vector<int>& placed) {
  // 0 means that no manager was found, both inside the loop and for the caller.
  int found = 0;
  forEachRow<ManagerTable>(eTable::Manager, [&](int id) {
    // forEachRow has no early stop, so after a match the remaining rows just return here. The
    // first free manager in table order therefore wins.
    if (found || std::find(placed.begin(), placed.end(), id) != placed.end()) return;
    const ManagerRow* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, id);
    if (row && row->managerType() == kind) found = id;
  });
  // Only a real find is remembered; a failed search leaves the list as it was.
  if (found) placed.push_back(found);
  return found;
}

// Every content of the field built high, with a manager each; every decoration built high.
inline void fillRecords() {
  const int fieldId = DBHelper::get<CorePlayDB>()->playFieldId;
  ManagerDB& managers = *DBHelper::get<ManagerDB>();
  std::vector<int> placed;
  // When the managers of a kind have run out, nextManager returns 0 and the slot stays as it was.
  auto equip = [&](ManagerSlotData& slot, eManager kind) {
    if (const int manager = nextManager(kind, placed)) {
      // The manager is added to the player's managers before a slot refers to it.
      managers.addManager(manager, 1);
      slot.equip(fieldId, manager);
    }
  };
  StallDB& stalls = *DBHelper::get<StallDB>();
  forEachRow<StallTable>(eTable::Stall, [&](int id) {
    stalls.add(id);
    StallData& stall = *stalls.get(id);
    stall.activated = true;
    // The level depends on the id, so contents differ: id 2 gets 2000 + 74 = 2074.
    stall.proudctLevel = 2000 + 37 * id;
    stall.processLevelId =
        walk<StallLevelsRow>(eTable::StallLevels, stall.processLevelId, 50, &StallLevelsRow::nextProcessId);
    equip(stall.slot, eManager::Stall);
  });
  DeliveryDB& deliveries = *DBHelper::get<DeliveryDB>();
  forEachRow<DeliveryTable>(eTable::Delivery, [&](int id) {
    deliveries.add(id);
    DeliveryData& delivery = *deliveries.get(id);
    delivery.activated = true;
    delivery.transportLevel = 1900 + 41 * id;
    // Counts such as 40 and 45 are upper limits; a shorter chain leaves the content on its last
    // row.
    delivery.moveLevelId =
        walk<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery.moveLevelId, 40, &DeliveryLevelsRow::nextMoveId);
    delivery.processLevelId = walk<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery.processLevelId, 45,
                                                      &DeliveryLevelsRow::nextProcessId);
    equip(delivery.slot, eManager::Delivery);
  });
  FishingSpotDB& spots = *DBHelper::get<FishingSpotDB>();
  forEachRow<FishingSpotTable>(eTable::FishingSpot, [&](int id) {
    spots.add(id);
    FishingSpotData& spot = *spots.get(id);
    spot.activated = true;
    spot.shipTransportLevel = 2100 + 29 * id;
    spot.shipMoveLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.shipMoveLevelId, 45,
                                                      &FishingSpotLevelsRow::nextShipMoveId);
    spot.shipProcessLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.shipProcessLevelId, 50,
                                                         &FishingSpotLevelsRow::nextShipProcessId);
    // At most 5 links here, far fewer than the ship's 45 and 50.
    spot.anglerHireLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.anglerHireLevelId, 5,
                                                        &FishingSpotLevelsRow::nextAnglerHireId);
    equip(spot.slot, eManager::FishingSpot);
  });
  DecoDB& decos = *DBHelper::get<DecoDB>();
  forEachRow<DecoTable>(eTable::Deco, [&](int id) {
    const DecoRow* row = GameTableManager::instance()->getRow<DecoRow>(eTable::Deco, id);
    // Decorations of other fields are passed over. The contents above have no such test: each row
    // of their tables is built.
    if (!row || row->fieldId() != fieldId) return;
    decos.add(id);
    DecoData& deco = *decos.get(id);
    deco.activated = true;
    // The chain is followed from the level id that the freshly added entry holds.
    deco.levelId = walk<DecoLevelsRow>(eTable::DecoLevels, deco.levelId, 40, &DecoLevelsRow::nextId);
  });
  DBHelper::get<TutorialDB>()->complete(1, 1);
}

}  // namespace bench
