#pragma once

#include "game/data/records/player/AdsTimerData.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"

// The cool-downs of the ad placements, by AdsSystem row id.
class AdsTimerDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::AdsTimer;

  const EntryMap<int, AdsTimerData>& datas() const { return m_datas; }

  AdsTimerData* get(int adsSystemId) const { return findEntry(m_datas, adsSystemId); }
  // The new entry; null when the placement has one.
  AdsTimerData* add(int adsSystemId);
  AdsTimerData* getOrAdd(int adsSystemId);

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
  EntryMap<int, AdsTimerData> m_datas;
};
