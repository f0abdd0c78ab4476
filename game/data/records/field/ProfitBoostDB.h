#pragma once

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/field/ProfitBoostData.h"
#include "game/data/records/RecordMaps.h"

// The profit boost of each field.
class ProfitBoostDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::ProfitBoost;

  const EntryMap<int, ProfitBoostData>& datas() const { return m_datas; }

  // Adds an empty entry unless the field has one.
  void add(int fieldId);
  ProfitBoostData* get(int fieldId) const { return findEntry(m_datas, fieldId); }

  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Brings stored values back into range (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("datas", m_datas);
    GameDatabase::describe(v);
  }

 protected:
  void onDeserializeDone() override;

 private:
  EntryMap<int, ProfitBoostData> m_datas;
};
