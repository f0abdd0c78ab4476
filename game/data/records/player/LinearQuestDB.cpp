/*
 * Keeps one quest line per field and gives the default field its line after loading. A new line
 * takes its first quest from the Field row; with no such row questId stays 0.
 */
#include "game/data/records/player/LinearQuestDB.h"

#include "game/data/tables/FieldTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void LinearQuestDB::add(int fieldId) {
  if (m_datas.contains(fieldId)) return;
  auto data = std::make_unique<LinearQuestData>();
  if (const FieldRow* row = recordRow<FieldRow>(eTable::Field, fieldId)) {
    data->questId = row->startLinearQuestId();
  }
  m_datas.add(fieldId, std::move(data));
}

void LinearQuestDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                               Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "LinearQuest");
  // Null entries must be gone by now, or add would find the key and leave the field without a
  // line.
  add(recordConfigInt(eConfig::DefaultFieldId));
}

void LinearQuestDB::checkAndModifyData() {
  for (auto& [fieldId, data] : m_datas) {
    // Checks the stored quest id before the entry's own check may move it to a following quest.
    RecordRepair("LinearQuest", fieldId).knownRow("questId", eTable::LinearQuest, data->questId);
    data->checkAndModifyData();
  }
}
