/*
 * Keeps a duplicate-free list of opened prestige ids that holds the configured default tier once
 * initialize has run.
 */
#include "game/data/records/player/PrestigeDB.h"

#include <algorithm>

#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void PrestigeDB::add(int prestigeId) {
  if (!contains(prestigeId)) m_prestigeIds.push_back(prestigeId);
}

bool PrestigeDB::contains(int prestigeId) const {
  return std::find(m_prestigeIds.begin(), m_prestigeIds.end(), prestigeId) != m_prestigeIds.end();
}

void PrestigeDB::checkAndModifyData() {
  RecordRepair repair("Prestige");
  // Each id is passed from a copy, so the check leaves the list's contents and order alone.
  for (int id : m_prestigeIds) repair.knownRow("prestigeIds", eTable::Prestige, id);
}

void PrestigeDB::initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                            Tamlib::Database::DeserializeDoneAction& onDone) {
  GameDatabase::initialize(std::move(dbName), std::move(onSave), onDone);
  // Comes after the base initialize; on an empty list the default becomes the first entry.
  add(recordConfigInt(eConfig::DefaultPrestigeId));
}
