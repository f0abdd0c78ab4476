/*
 * Hands out one cool-down entry per placement id, creating it on demand. After loading, each entry
 * resumes its own cool-down from its stored start time.
 */
#include "game/data/records/player/AdsTimerDB.h"

#include "game/data/records/RecordRepair.h"

AdsTimerData* AdsTimerDB::add(int adsSystemId) {
  if (m_datas.contains(adsSystemId)) return nullptr;
  return m_datas.add(adsSystemId, std::make_unique<AdsTimerData>(adsSystemId)).get();
}

AdsTimerData* AdsTimerDB::getOrAdd(int adsSystemId) {
  // The lookup comes first because add answers null for an id already present.
  if (AdsTimerData* data = get(adsSystemId)) return data;
  return add(adsSystemId);
}

void AdsTimerDB::checkAndModifyData() {
  for (auto& [id, data] : m_datas) {
    RecordRepair repair("AdsTimer", id);
    // Checks the map key, not the id stored inside the entry.
    repair.knownRow("adsSystemId", eTable::AdsSystem, id);
    data->repairStoredValues(repair);
  }
}

void AdsTimerDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                            Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "AdsTimer");
}

void AdsTimerDB::onDeserializeDone() {
  for (auto& [id, data] : m_datas) data->deserializeDone();
}
