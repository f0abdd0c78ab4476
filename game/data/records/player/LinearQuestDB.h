#pragma once

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/player/LinearQuestData.h"
#include "game/data/records/RecordMaps.h"

// The quest line of each field.
class LinearQuestDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::LinearQuest;

  const EntryMap<int, LinearQuestData>& datas() const { return m_datas; }

  // Starts the field's line at its first quest unless it has one.
  void add(int fieldId);
  LinearQuestData* getData(int fieldId) const { return findEntry(m_datas, fieldId); }

  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("datas", m_datas);
    GameDatabase::describe(v);
  }

 private:
  EntryMap<int, LinearQuestData> m_datas;
};
