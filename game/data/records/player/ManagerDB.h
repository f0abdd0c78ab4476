#pragma once

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/player/ManagerData.h"
#include "game/data/records/RecordMaps.h"

// The manager cards the player holds, by Manager row id.
class ManagerDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Manager;

  const EntryMap<int, ManagerData>& managers() const { return m_managers; }

  // A manager not held yet joins at its first level with `amount` cards, and the record
  // saves; a manager already held is left as it is.
  void addManager(int id, int amount);
  bool containManager(int id) const { return m_managers.contains(id); }
  ManagerData* getManager(int id) const { return findEntry(m_managers, id); }
  bool tryGetManager(int id, ManagerData*& data) const {
    data = getManager(id);
    return data != nullptr;
  }
  // Takes every held manager out of its slot, whatever field it names.
  void unequipAll(int fieldId);

  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Brings stored values back into range (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("managers", m_managers);
    GameDatabase::describe(v);
  }

 private:
  EntryMap<int, ManagerData> m_managers;
};
