#pragma once

#include "game/data/records/field/BoosterData.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"

enum class eBooster;

// The boosters of the Booster table and their runs, by Booster row id.
class BoosterDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Booster;

  const EntryMap<int, BoosterData>& datas() const { return m_datas; }

  BoosterData* get(int boosterId) const { return findEntry(m_datas, boosterId); }
  // The first booster, in the record's order, of that field and kind; null when none.
  BoosterData* get(int fieldId, eBooster type) const;

  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Gives every Booster row an entry, so boosters added to the table appear; logs entries
  // without a row (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("datas", m_datas);
    GameDatabase::describe(v);
  }

 protected:
  void onDeserializeDone() override;

 private:
  EntryMap<int, BoosterData> m_datas;
};
