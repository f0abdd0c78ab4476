/*
 * Finds docks for callers that know only the field: the Field row gives the dock id, and entries
 * are keyed by that id. Adding serves both to create a dock and to top up a held one.
 */
#include "game/data/records/field/DockDB.h"

#include "game/data/tables/FieldTable.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

namespace {
const FieldRow* fieldRow(int fieldId) {
  const FieldRow* row = recordRow<FieldRow>(eTable::Field, fieldId);
  return row;
}
}  // namespace

void DockDB::add(int fieldId) {
  const FieldRow* row = fieldRow(fieldId);
  if (!row) return;
  if (DockData* held = get(row->dockId())) {
    // Amounts already stored stay, because DockData::initialize only adds missing fish kinds.
    held->initialize(row->dockId());
    return;
  }
  auto data = std::make_unique<DockData>();
  data->initialize(row->dockId());
  m_datas.add(row->dockId(), std::move(data));
}

void DockDB::clearFishAmounts(int fieldId) {
  if (const FieldRow* row = fieldRow(fieldId)) {
    if (DockData* data = get(row->dockId())) data->clearFishAmounts();
  }
  // Raised even when the field has no row or no held dock.
  RecordEvents::dockAmount();
  RecordEvents::refreshFishStorage();
}

void DockDB::checkAndModifyData() {
  for (auto& [id, data] : m_datas) {
    RecordRepair repair("Dock", id);
    repair.knownRow("dock", eTable::Dock, id);
    data->repairStoredValues(repair);
  }
}

void DockDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                        Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "Dock");
  // Has to follow the load, so that a stored dock is found and topped up instead of a new one
  // being made.
  add(recordConfigInt(eConfig::DefaultFieldId));
}
