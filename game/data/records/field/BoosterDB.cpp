/*
 * Keeps run state per booster under its Booster row id, while field and type stay in the design
 * table and are read on demand. Null entries are dropped right after loading, so the later loops
 * can use each entry unchecked.
 */
#include "game/data/records/field/BoosterDB.h"

#include "game/data/tables/BoosterTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

BoosterData* BoosterDB::get(int fieldId, eBooster type) const {
  for (const auto& [id, data] : m_datas) {
    // An entry whose row is gone is passed over, so it never matches a field and type.
    const BoosterRow* row = recordRow<BoosterRow>(eTable::Booster, id);
    if (row && row->fieldId() == fieldId && row->type() == type) return data.get();
  }
  return nullptr;
}

void BoosterDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                           Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "Booster");
}

void BoosterDB::checkAndModifyData() {
  for (const auto& [id, data] : m_datas) RecordRepair("Booster", id).knownRow("boosterId", eTable::Booster, id);
  const BoosterTable* table = GameTableManager::instance()->getTable<BoosterTable>(static_cast<int>(eTable::Booster));
  if (!table) return;
  for (const auto& [id, row] : table->rows()) {
    // A held entry stays untouched, which keeps its stored start time.
    if (m_datas.contains(id)) continue;
    auto data = std::make_unique<BoosterData>();
    data->boosterId = id;
    m_datas.add(id, std::move(data));
  }
}

void BoosterDB::onDeserializeDone() {
  for (auto& [id, data] : m_datas) data->deserializeDone();
}
