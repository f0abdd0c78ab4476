/*
 * Indexes the rows by quest type after loading; a lookup that misses is reported and gives null,
 * while a duplicate type throws.
 */
#include "game/data/tables/QuestTypeTable.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "game/data/tables/MissingRowLog.h"

const QuestTypeRow* QuestTypeTable::getRow(eQuestType type) const {
  auto found = m_rowsByType.find(type);
  if (found != m_rowsByType.end()) return found->second;
  // This text is the key MissingRowLog remembers, so each quest type is logged separately.
  MissingRowLog::report(eTable::QuestType, "of the quest type " + engine::enumToString(type));
  return nullptr;
}

void QuestTypeTable::loadDone() {
  forEach<QuestTypeRow>([this](int, const QuestTypeRow* row) {
    if (!row) return;
    // A failed emplace leaves the earlier row in the map; the message names the later one.
    if (!m_rowsByType.emplace(row->questType(), row).second) {
      std::string message = "Table " + name() + ": two rows for the quest type " +
                            engine::enumToString(row->questType()) + " (row " + std::to_string(row->id()) + ")";
      engine::Log::error(message);
      throw std::invalid_argument(message);
    }
  });
}
