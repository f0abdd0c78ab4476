#pragma once

#include "game/data/records/field/DeliveryData.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"

enum class eManagerAbility;

// The deliveries bought in the harbour, by Delivery row id.
class DeliveryDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Delivery;

  const EntryMap<int, DeliveryData>& datas() const { return m_datas; }

  DeliveryData* get(int deliveryId) const { return findEntry(m_datas, deliveryId); }
  // A new delivery at transport level 1 with its move and process chains at their start,
  // unless it has an entry.
  void add(int deliveryId);
  void clear() { m_datas.clear(); }
  // The bonus of `type` of the manager in the delivery's slot; 0 without one.
  float getAbility(eManagerAbility type, int deliveryId) const;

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
  EntryMap<int, DeliveryData> m_datas;
};
