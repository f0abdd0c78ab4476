/*
 * Keeps the bought deliveries by Delivery row id and looks up the manager bonus of a delivery's
 * slot. A new entry takes both level ids from the same row value, but they are stored apart so
 * each can advance by itself. Deliveries have no timers, so nothing is resumed after loading.
 */
#include "game/data/records/field/DeliveryDB.h"

#include "game/data/tables/DeliveryTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void DeliveryDB::add(int deliveryId) {
  if (m_datas.contains(deliveryId)) return;
  auto data = std::make_unique<DeliveryData>();
  data->transportLevel = 1;
  // Without a row the entry is still added, with both level ids at 0.
  if (const DeliveryRow* row = recordRow<DeliveryRow>(eTable::Delivery, deliveryId)) {
    data->moveLevelId = row->startLevelsId();
    data->processLevelId = row->startLevelsId();
  }
  m_datas.add(deliveryId, std::move(data));
}

float DeliveryDB::getAbility(eManagerAbility type, int deliveryId) const {
  const DeliveryData* data = get(deliveryId);
  return data ? managerSlotAbility(data->slot, type) : 0.0f;
}

void DeliveryDB::checkAndModifyData() {
  for (auto& [id, data] : m_datas) {
    RecordRepair repair("Delivery", id);
    repair.knownRow("delivery", eTable::Delivery, id);
    // A stored level of 0 becomes 1, the level add gives a new delivery.
    repair.atLeastOne("transportLevel", data->transportLevel);
    repair.knownRow("moveLevelId", eTable::DeliveryLevels, data->moveLevelId);
    repair.knownRow("processLevelId", eTable::DeliveryLevels, data->processLevelId);
  }
}

void DeliveryDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                            Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "Delivery");
}
