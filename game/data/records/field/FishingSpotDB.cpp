/*
 * Keeps the bought fishing spots by FishingSpot row id, counts the activated ones and looks up the
 * manager bonus of a spot's slot. After loading, null entries are dropped first; the later step
 * that resumes stored builds uses each entry unchecked.
 */
#include "game/data/records/field/FishingSpotDB.h"

#include "game/data/tables/FishingSpotTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void FishingSpotDB::add(int fishingSpotId) {
  if (m_datas.contains(fishingSpotId)) return;
  auto data = std::make_unique<FishingSpotData>();
  data->fishingSpotId = fishingSpotId;
  data->shipTransportLevel = 1;
  // Without a row the spot is still added, with its three level ids at 0.
  if (const FishingSpotRow* row = recordRow<FishingSpotRow>(eTable::FishingSpot, fishingSpotId)) {
    data->shipMoveLevelId = row->startLevelsId();
    data->shipProcessLevelId = row->startLevelsId();
    data->anglerHireLevelId = row->startLevelsId();
  }
  m_datas.add(fishingSpotId, std::move(data));
}

void FishingSpotDB::clear() {
  // Timers are removed while their entries still exist; the next line then destroys the entries.
  for (auto& [id, data] : m_datas) data->clear();
  m_datas.clear();
}

float FishingSpotDB::getAbility(eManagerAbility type, int fishingSpotId) const {
  const FishingSpotData* data = get(fishingSpotId);
  // An id without an entry gives 0, so a caller can add the result to a sum without checking.
  return data ? managerSlotAbility(data->slot, type) : 0.0f;
}

int FishingSpotDB::getActivateCount() const {
  int count = 0;
  for (const auto& [id, data] : m_datas) count += data->activated ? 1 : 0;
  return count;
}

void FishingSpotDB::checkAndModifyData() {
  // The temporary RecordRepair lives until the call returns, so the entry may use it only during
  // the call.
  for (auto& [id, data] : m_datas) data->repairStoredValues(RecordRepair("FishingSpot", id));
}

void FishingSpotDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                               Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "FishingSpot");
}

void FishingSpotDB::onDeserializeDone() {
  for (auto& [id, data] : m_datas) data->deserializeDone();
}
