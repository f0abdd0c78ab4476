#pragma once

// Helpers of the benchmarks that run on the shipped design data.

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "engine/base/Base64.h"
#include "game/data/tables/GameTableManager.h"

namespace bench {

// Loads one shipped table at once, under its catalogue key.
template <class Table>
void loadTable(eTable key) {
  auto& tables = static_cast<Tamlib::TableManager<GameTableManager>&>(*GameTableManager::instance());
  tables.load<Table>(static_cast<int>(key), GameTableManager::assetPath(key), "", "");
}

// Calls `each` with every row id of a loaded table, in table order.
template <class Table, class Each>
void forEachRow(eTable key, Each each) {
  for (const auto& [id, row] : GameTableManager::instance()->getTable<Table>(key)->rows()) each(id);
}

// The row `steps` links along a chain from `start` (the link is the row's `next` member), or
// the chain's last row.
template <class Row, class Next>
int walk(eTable table, int start, int steps, Next next) {
  int id = start;
  for (int i = 0; i < steps; ++i) {
    const Row* row = GameTableManager::instance()->getRow<Row>(table, id);
    if (!row || (row->*next)() <= 0) break;
    id = (row->*next)();
  }
  return id;
}

// A repeatable key or IV of `bytes` random bytes, as Base64 text.
inline std::string randomBase64(std::size_t bytes) {
  std::mt19937 random(static_cast<unsigned>(bytes) * 7919u);
  std::string raw(bytes, '\0');
  for (char& byte : raw) byte = static_cast<char>(random());
  return engine::base64Encode(raw);
}

}  // namespace bench
