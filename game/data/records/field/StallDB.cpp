/*
 * Creates stall entries from their Stall rows and answers questions over them: manager bonus,
 * customers per minute, number activated. Entries are shared, so a holder outside the map can
 * outlive clear. After loading, each entry gets deserializeDone, which restarts a build that was
 * under way.
 */
#include "game/data/records/field/StallDB.h"

#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"
#include "game/data/kinds/SaturatingInt.h"
#include "game/data/tables/StallTable.h"

void StallDB::add(int stallId) {
  if (m_datas.contains(stallId)) return;
  auto data = std::make_shared<StallData>();
  data->stallId = stallId;
  data->proudctLevel = 1;
  if (const StallRow* row = recordRow<StallRow>(eTable::Stall, stallId)) {
    // A stall without a row is still added, with processLevelId left at 0.
    data->processLevelId = row->startLevelsId();
  }
  m_datas.add(stallId, std::move(data));
}

void StallDB::clear() {
  // Builds are dropped before the map is emptied; otherwise an entry still held elsewhere would
  // keep its timer running.
  for (auto& [id, data] : m_datas) data->clear();
  m_datas.clear();
}

float StallDB::getAbility(eManagerAbility type, int stallId) const {
  const StallData* data = get(stallId);
  return data ? managerSlotAbility(data->slot, type) : 0.0f;
}

int StallDB::getCustomerCount() const {
  // Summed in 64 bits so that many large rows cannot overflow before the result is narrowed.
  std::int64_t sum = 0;
  for (const auto& [id, data] : m_datas) {
    if (!data->activated) continue;
    if (const StallRow* row = recordRow<StallRow>(eTable::Stall, id)) sum += row->addCustomerPerMinute();
  }
  // The 2 is a fallback, not a base: no activated stall gives 2, while one stall adding 5 gives 5.
  return sum == 0 ? 2 : saturateToInt(sum);
}

int StallDB::getActivateCount() const {
  int count = 0;
  for (const auto& [id, data] : m_datas) count += data->activated ? 1 : 0;
  return count;
}

void StallDB::checkAndModifyData() {
  for (auto& [id, data] : m_datas) data->repairStoredValues(RecordRepair("Stall", id));
}

void StallDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                         Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "Stall");
}

void StallDB::onDeserializeDone() {
  for (auto& [id, data] : m_datas) data->deserializeDone();
}
