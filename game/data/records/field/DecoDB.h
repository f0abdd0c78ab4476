#pragma once

#include "game/data/records/field/DecoData.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"
#include "game/data/records/RecordMaps.h"

enum class eDecoAbility;

// The decorations bought in the harbour, by Deco row id.
class DecoDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Deco;

  const EntryMap<int, DecoData>& datas() const { return m_datas; }

  // A new decoration at its first level, unless it has an entry.
  void add(int decoId);
  // Every decoration back to its first level; activation and timers stay.
  void resetLevels();
  DecoData* get(int decoId) const { return findEntry(m_datas, decoId); }
  // The bonuses of `type` of every decoration of the field, built or still building; the
  // level does not change them.
  float getTotalAbility(eDecoAbility type, int fieldId) const;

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
  EntryMap<int, DecoData> m_datas;
};
