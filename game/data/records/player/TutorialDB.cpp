/*
 * Tracks finished tutorials in two lists without duplicates, one of groups and one of steps.
 * Completing a group expands it into its steps through the Tutorial table, and the same expansion
 * runs again after loading, so contain can answer from the step list alone.
 */
#include "game/data/records/player/TutorialDB.h"

#include <algorithm>

#include "game/data/records/RecordTables.h"
#include "game/data/tables/TutorialTable.h"

namespace {
void addUnlessPresent(std::vector<int>& ids, int id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
}  // namespace

void TutorialDB::complete(int groupId, int tutorialId) {
  // One step is enough to record its group, so the next load fills in the group's other steps as
  // well.
  addUnlessPresent(m_groupIds, groupId);
  addUnlessPresent(m_tutorialIds, tutorialId);
}

void TutorialDB::completeGroup(int groupId) {
  // Recorded before the table lookup, so the group is kept even when the table is missing, and a
  // later load can still add its steps.
  addUnlessPresent(m_groupIds, groupId);
  const TutorialTable* table = GameTableManager::instance()->getTable<TutorialTable>(static_cast<int>(eTable::Tutorial));
  if (!table) return;
  if (const auto* rows = table->rowsByGroup().find(groupId)) {
    for (const TutorialRow* row : *rows) addUnlessPresent(m_tutorialIds, row->id());
  }
}

void TutorialDB::comleteAll() {
  const TutorialTable* table = GameTableManager::instance()->getTable<TutorialTable>(static_cast<int>(eTable::Tutorial));
  if (!table) return;
  for (const auto& [groupId, rows] : table->rowsByGroup()) completeGroup(groupId);
}

bool TutorialDB::contain(int tutorialId) const {
  return std::find(m_tutorialIds.begin(), m_tutorialIds.end(), tutorialId) != m_tutorialIds.end();
}

bool TutorialDB::containGroup(int groupId) const {
  return std::find(m_groupIds.begin(), m_groupIds.end(), groupId) != m_groupIds.end();
}

void TutorialDB::onDeserializeDone() {
  const TutorialTable* table = GameTableManager::instance()->getTable<TutorialTable>(static_cast<int>(eTable::Tutorial));
  if (!table) return;
  for (const auto& [groupId, rows] : table->rowsByGroup()) {
    if (!containGroup(groupId)) continue;
    for (const TutorialRow* row : rows) addUnlessPresent(m_tutorialIds, row->id());
  }
}
