/*
 * Logs a failed lookup the first time its table and key are seen, remembering both in one set
 * shared by the overloads.
 */
#include "game/data/tables/MissingRowLog.h"

#include <set>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace {

std::set<std::pair<eTable, std::string>, std::less<>>& reported() {
  static std::set<std::pair<eTable, std::string>, std::less<>> keys;
  return keys;
}

}  // namespace

void MissingRowLog::report(eTable table, std::string_view key) {
  if (!reported().emplace(table, std::string(key)).second) return;
  engine::Log::error("Table " + engine::enumToString(table) + " has no row " + std::string(key));
}

// The id becomes its decimal text, so 7 and the key "7" count as one report.
void MissingRowLog::report(eTable table, int id) { report(table, std::to_string(id)); }

void MissingRowLog::clear() { reported().clear(); }
