#pragma once

#include <string_view>

#include "game/data/tables/eTable.h"

// Reports a lookup that found no row: an error naming the table and the key, logged once per
// table and key so that a frame-by-frame lookup does not flood the log.
class MissingRowLog {
 public:
  static void report(eTable table, std::string_view key);
  static void report(eTable table, int id);
  // Forgets what was reported (tests).
  static void clear();
};
