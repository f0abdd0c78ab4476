#pragma once

#include "game/data/records/field/CorePlayData.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"

// The play record: the field being played and the play state of each field.
class CorePlayDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::CorePlay;

  int playFieldId = 0;

  const EntryMap<int, CorePlayData>& playDatas() const { return m_playDatas; }

  // The entry of the field being played, or of `fieldId`; null when there is none.
  CorePlayData* getPlayData() const { return getPlayData(playFieldId); }
  CorePlayData* getPlayData(int fieldId) const { return findEntry(m_playDatas, fieldId); }
  // Adds the field's entry, at its first prestige tier and with its starting gold, unless it
  // has one.
  void addPlayData(int fieldId);

  // Gives the default field an entry (and makes it the field played) when it has none.
  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Brings stored values back into range (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("playFieldId", playFieldId);
    v("playDatas", m_playDatas);
    GameDatabase::describe(v);
  }

 protected:
  void onDeserializeDone() override;

 private:
  EntryMap<int, CorePlayData> m_playDatas;
};
