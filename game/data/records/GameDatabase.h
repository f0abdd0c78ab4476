#pragma once

#include "framework/data/Database.h"

// Base of the game's save records. Each record lists its own members in describe() and
// then this base's, so the stored "dbName" comes last.
class GameDatabase : public Tamlib::Database::Database {
 public:
  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::Database::Database::describe(v);
  }
};
