#pragma once

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"
#include "game/data/records/field/StallData.h"

enum class eManagerAbility;

// The market stalls bought in the harbour, by Stall row id. An entry is shared with the stall
// that shows it (share), which keeps it after clear drops it from here.
class StallDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Stall;

  const SharedEntryMap<int, StallData>& datas() const { return m_datas; }

  StallData* get(int stallId) const { return findEntry(m_datas, stallId); }
  // The entry with shared ownership; null when there is none.
  std::shared_ptr<StallData> share(int stallId) const {
    const std::shared_ptr<StallData>* found = m_datas.find(stallId);
    return found ? *found : nullptr;
  }
  // A new stall at price level 1 and its first sale-time level, unless it has an entry.
  void add(int stallId);
  // Drops every running build and every entry (an entry a stall still holds stays alive
  // there, its build dropped).
  void clear();
  // The bonus of `type` of the manager in the stall's slot; 0 without one.
  float getAbility(eManagerAbility type, int stallId) const;
  // Customers per minute that the activated stalls add; 2 when that is 0.
  int getCustomerCount() const;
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
  SharedEntryMap<int, StallData> m_datas;
};
