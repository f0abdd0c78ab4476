#pragma once

#include "game/data/records/field/FishingSpotData.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"

enum class eManagerAbility;

// The fishing spots bought in the harbour, by FishingSpot row id.
class FishingSpotDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::FishingSpot;

  const EntryMap<int, FishingSpotData>& datas() const { return m_datas; }

  FishingSpotData* get(int fishingSpotId) const { return findEntry(m_datas, fishingSpotId); }
  // A new spot at ship level 1 with its hire, move and process chains at their start, unless
  // it has an entry.
  void add(int fishingSpotId);
  // Drops every running build and every entry.
  void clear();
  // The bonus of `type` of the manager in the spot's slot; 0 without one.
  float getAbility(eManagerAbility type, int fishingSpotId) const;
  int getActivateCount() const;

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
  EntryMap<int, FishingSpotData> m_datas;
};
