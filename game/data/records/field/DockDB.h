#pragma once

#include "game/data/records/field/DockData.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"

// The docks of the harbour fields, by Dock row id.
class DockDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Dock;

  const EntryMap<int, DockData>& datas() const { return m_datas; }

  // Adds the dock of the field with every fish kind of its row at 0; a dock already held
  // gains the fish kinds its row lists since.
  void add(int fieldId);
  // Empties the field's dock (when held) and raises the dock and fish-storage events.
  void clearFishAmounts(int fieldId);
  DockData* get(int dockId) const { return findEntry(m_datas, dockId); }

  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Brings stored values back into range (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("datas", m_datas);
    GameDatabase::describe(v);
  }

 private:
  EntryMap<int, DockData> m_datas;
};
