/*
 * Keeps the boost entries by field id and makes sure the default field has one after initialize.
 * Loading, repair and the after-load step each pass over the whole map.
 */
#include "game/data/records/field/ProfitBoostDB.h"

#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void ProfitBoostDB::add(int fieldId) {
  if (!m_datas.contains(fieldId)) m_datas.add(fieldId, std::make_unique<ProfitBoostData>());
}

void ProfitBoostDB::checkAndModifyData() {
  for (auto& [fieldId, data] : m_datas) data->repairStoredValues(RecordRepair("ProfitBoost", fieldId));
}

void ProfitBoostDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                               Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "ProfitBoost");
  // Comes after the null entries are dropped, since add looks only at the key and would take a
  // null entry for a present one.
  add(recordConfigInt(eConfig::DefaultFieldId));
}

void ProfitBoostDB::onDeserializeDone() {
  for (auto& [fieldId, data] : m_datas) data->deserializeDone();
}
