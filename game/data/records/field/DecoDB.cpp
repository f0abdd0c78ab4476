/*
 * Keeps the bought decorations by Deco row id and adds up their bonuses for a field. Field, first
 * level and ability link come from the Deco row at each call, so a table change takes effect
 * without touching the entries. Null entries go right after loading, since the later loops use
 * each entry unchecked.
 */
#include "game/data/records/field/DecoDB.h"

#include <algorithm>

#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void DecoDB::add(int decoId) {
  if (m_datas.contains(decoId)) return;
  auto data = std::make_unique<DecoData>();
  data->decoId = decoId;
  // Without a row the entry is still added, with levelId left at 0.
  if (const DecoRow* row = recordRow<DecoRow>(eTable::Deco, decoId)) {
    data->levelId = row->startLevelsId();
  }
  m_datas.add(decoId, std::move(data));
}

void DecoDB::resetLevels() {
  for (auto& [id, data] : m_datas) {
    // An entry without a row keeps its current level.
    if (const DecoRow* row = recordRow<DecoRow>(eTable::Deco, id)) data->levelId = row->startLevelsId();
  }
}

float DecoDB::getTotalAbility(eDecoAbility type, int fieldId) const {
  float sum = 0.0f;
  for (const auto& [id, data] : m_datas) {
    const DecoRow* row = recordRow<DecoRow>(eTable::Deco, id);
    if (!row || row->fieldId() != fieldId) continue;
    const DecoAbilityRow* ability = recordRow<DecoAbilityRow>(eTable::DecoAbility, row->abilityLinkId());
    if (!ability) continue;
    // Types and values are paired by index; with three types and two values only the first two
    // pairs count, which keeps both reads in range.
    std::size_t count = std::min(ability->abilityTypes().size(), ability->abilityValues().size());
    for (std::size_t i = 0; i < count; ++i) {
      // A type listed twice counts twice: values 2 and 3 add 5.
      if (ability->abilityTypes()[i] == type) sum += ability->abilityValues()[i];
    }
  }
  return sum;
}

void DecoDB::checkAndModifyData() {
  for (auto& [id, data] : m_datas) {
    RecordRepair repair("Deco", id);
    repair.knownRow("decoId", eTable::Deco, data->decoId);
    repair.knownRow("levelId", eTable::DecoLevels, data->levelId);
    repair.finiteTime("coolTime", data->coolTime);
  }
}

void DecoDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                        Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  dropNullEntries(m_datas, "Deco");
}

void DecoDB::onDeserializeDone() {
  for (auto& [id, data] : m_datas) data->deserializeDone();
}
