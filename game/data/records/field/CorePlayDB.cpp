/*
 * Holds the play state of each field and sees that the default field has one. Loading drops null
 * entries, adds the default field when absent, and only then initializes the entries, so a new one
 * is included. The check and after-load steps are passed on to each entry.
 */
#include "game/data/records/field/CorePlayDB.h"

#include "game/data/tables/FieldTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void CorePlayDB::addPlayData(int fieldId) {
  if (m_playDatas.contains(fieldId)) return;
  // Added before the row is looked up, so a field without a row still gets an entry, with tier 0
  // and no gold.
  CorePlayData& data = *m_playDatas.add(fieldId, std::make_unique<CorePlayData>());
  const FieldRow* row = recordRow<FieldRow>(eTable::Field, fieldId);
  if (!row) return;
  data.curPrestigeId = row->startPrestigeId();
  // A negative default counts as 0 here, and the gold event is raised for this first balance too.
  data.increaseGold(row->defaultGold());
}

void CorePlayDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                            Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_playDatas, "CorePlay");
  int defaultFieldId = recordConfigInt(eConfig::DefaultFieldId);
  if (!m_playDatas.contains(defaultFieldId)) {
    addPlayData(defaultFieldId);
    playFieldId = defaultFieldId;
  }
  for (auto& [fieldId, data] : m_playDatas) data->initialize();
}

void CorePlayDB::checkAndModifyData() {
  RecordRepair("CorePlay").knownRow("playFieldId", eTable::Field, playFieldId);
  for (auto& [fieldId, data] : m_playDatas) {
    RecordRepair repair("CorePlay", fieldId);
    repair.knownRow("field", eTable::Field, fieldId);
    data->repairStoredValues(repair);
    data->checkAndModifyData();
  }
}

void CorePlayDB::onDeserializeDone() {
  for (auto& [fieldId, data] : m_playDatas) data->deserializeDone();
}
