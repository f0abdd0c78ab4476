/*
 * Indexes the rows by language once the table has loaded, so a lookup is one map search and a miss
 * gives null without logging.
 */
#include "game/data/tables/LanguageTable.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"

const LanguageRow* LanguageTable::getRow(eLanguage type) const {
  auto found = m_rowsByType.find(type);
  return found == m_rowsByType.end() ? nullptr : found->second;
}

void LanguageTable::loadDone() {
  forEach<LanguageRow>([this](int, const LanguageRow* row) {
    if (!row) return;
    // emplace keeps the first row and returns false for a second one of the same language.
    if (!m_rowsByType.emplace(row->languageType(), row).second) {
      std::string message = "Table " + name() + ": two rows for the language " +
                            engine::enumToString(row->languageType()) + " (row " + std::to_string(row->id()) + ")";
      engine::Log::error(message);
      throw std::invalid_argument(message);
    }
  });
}
