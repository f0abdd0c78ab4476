/*
 * Collects the tutorial steps into one list per group, which lookups return by reference.
 */
#include "game/data/tables/TutorialTable.h"

#include <string>

#include "game/data/tables/MissingRowLog.h"

const std::vector<const TutorialRow*>& TutorialTable::getRows(int groupId) const {
  // This find gives a pointer to the list, null for an unknown group, not an iterator.
  if (const std::vector<const TutorialRow*>* rows = m_rowsByGroup.find(groupId)) return *rows;
  static const std::vector<const TutorialRow*> none;
  MissingRowLog::report(eTable::Tutorial, "of the group " + std::to_string(groupId));
  return none;
}

void TutorialTable::loadDone() {
  forEach<TutorialRow>([this](int, const TutorialRow* row) {
    if (row) m_rowsByGroup[row->groupId()].push_back(row);
  });
}
