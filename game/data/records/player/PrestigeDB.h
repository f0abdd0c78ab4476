#pragma once

#include <vector>

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"

// The prestige tiers opened so far, in opening order.
class PrestigeDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Prestige;

  const std::vector<int>& prestigeIds() const { return m_prestigeIds; }

  // Appends the id unless it is opened already.
  void add(int prestigeId);
  bool contains(int prestigeId) const;

  // Opens the default tier when it is missing.
  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override;
  // Brings stored values back into range (RecordRepair).
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    v("prestigeIds", m_prestigeIds);
    GameDatabase::describe(v);
  }

 private:
  std::vector<int> m_prestigeIds;
};
