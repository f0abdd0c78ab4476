/*
 * Adds manager cards to the player's record, each starting at the ability row its Manager row
 * names. Later card counts change through ManagerData, not through addManager.
 */
#include "game/data/records/player/ManagerDB.h"

#include "game/data/tables/ManagerTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void ManagerDB::addManager(int id, int amount) {
  if (m_managers.contains(id)) return;
  auto data = std::make_unique<ManagerData>();
  data->isNewer = true;
  if (const ManagerRow* row = recordRow<ManagerRow>(eTable::Manager, id)) {
    // Without a Manager row the card still joins, with ability id 0.
    data->managerAbilityId = row->abilityId();
  }
  data->increaseAmount(amount);
  m_managers.add(id, std::move(data));
  save();
}

void ManagerDB::unequipAll(int) {
  // Resets only the place noted on each card; a ManagerSlotData naming the manager is a separate
  // value and is not touched here. Nothing is saved either.
  for (auto& [id, data] : m_managers) data->slotLocation = SlotLocationData{};
}

void ManagerDB::checkAndModifyData() {
  for (auto& [id, data] : m_managers) {
    RecordRepair repair("Manager", id);
    repair.knownRow("manager", eTable::Manager, id);
    data->repairStoredValues(repair);
  }
}

void ManagerDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                           Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_managers, "Manager");
}
