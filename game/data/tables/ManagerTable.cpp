/*
 * Sorts the loaded rows into one list per grade, which lookups then return by reference.
 */
#include "game/data/tables/ManagerTable.h"

#include "game/data/tables/MissingRowLog.h"

const std::vector<const ManagerRow*>& ManagerTable::getRows(eGrade grade) const {
  auto found = m_rowsByGrade.find(grade);
  if (found != m_rowsByGrade.end()) return found->second;
  // Static because the returned reference must outlive the call; every miss shares this list.
  static const std::vector<const ManagerRow*> none;
  MissingRowLog::report(eTable::Manager, "of the grade " + engine::enumToString(grade));
  return none;
}

void ManagerTable::loadDone() {
  forEach<ManagerRow>([this](int, const ManagerRow* row) {
    if (row) m_rowsByGrade[row->grade()].push_back(row);
  });
}
