/*
 * Checks stored values one at a time and logs what it finds. Each method returns at once for a
 * good value; otherwise it reports first and assigns afterwards, because the message quotes the
 * old value.
 */
#include "game/data/records/RecordRepair.h"

#include <cmath>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "game/data/tables/GameTableManager.h"

// Entry 3 of a record named Stall with a level of -2 gives "Record Stall, entry 3: level -2 is
// below 1; set to 1". The entry part is left out when the object was made without one.
void RecordRepair::report(std::string_view member, const std::string& problem) const {
  std::string message = "Record ";
  message += m_record;
  if (m_entry) message += ", entry " + std::to_string(*m_entry);
  message += ": ";
  message += member;
  message += ' ';
  message += problem;
  engine::Log::warning(message);
}

void RecordRepair::atLeastZero(std::string_view member, BigInteger& value) const {
  if (value >= 0) return;
  report(member, value.get_str() + " is below 0; set to 0");
  value = 0;
}

void RecordRepair::atLeastZero(std::string_view member, int& value) const {
  if (value >= 0) return;
  report(member, std::to_string(value) + " is below 0; set to 0");
  value = 0;
}

void RecordRepair::atLeastOne(std::string_view member, int& value) const {
  if (value >= 1) return;
  report(member, std::to_string(value) + " is below 1; set to 1");
  value = 1;
}

// NaN and both infinities are replaced; a negative but finite time passes.
void RecordRepair::finiteTime(std::string_view member, float& value) const {
  if (std::isfinite(value)) return;
  report(member, std::to_string(value) + " is not a time; set to 0");
  value = 0.0f;
}

// An empty optional stays empty and is not turned into 0.
void RecordRepair::finiteTime(std::string_view member, std::optional<float>& value) const {
  if (value) finiteTime(member, *value);
}

void RecordRepair::knownRow(std::string_view member, eTable table, int id) const {
  const GameTableManager& tables = *GameTableManager::instance();
  // The registration test comes before existRow, so a table that is not loaded is not asked for a
  // row. A negative id is looked up like any other; only 0 is skipped.
  if (id == 0 || !tables.isRegistered(table) || tables.existRow(static_cast<int>(table), id)) return;
  report(member, std::to_string(id) + " names no row of the " + engine::enumToString(table) +
                     " table; kept as stored, and the rules skip it");
}
