#pragma once

#include <optional>
#include <string_view>

#include "engine/base/BigInteger.h"
#include "game/data/tables/eTable.h"

// Brings the stored values of one record (or one entry of its map) back into the range the
// game works in, for the records' checkAndModifyData. Each repair is logged as a warning
// naming the record, the entry and the member; a value in range is never touched.
//
// - money and counts: never below 0;
// - counter levels: never below 1;
// - times: a value that is not finite becomes 0;
// - ids: an id that the loaded table has no row for is kept as stored (the rules skip it)
//   and logged. 0 names nothing and is not checked, nor is any id of a table not loaded.
class RecordRepair {
 public:
  explicit RecordRepair(std::string_view record, std::optional<int> entry = std::nullopt)
      : m_record(record), m_entry(entry) {}

  void atLeastZero(std::string_view member, BigInteger& value) const;
  void atLeastZero(std::string_view member, int& value) const;
  void atLeastOne(std::string_view member, int& value) const;
  void finiteTime(std::string_view member, float& value) const;
  void finiteTime(std::string_view member, std::optional<float>& value) const;
  void knownRow(std::string_view member, eTable table, int id) const;

 private:
  void report(std::string_view member, const std::string& problem) const;

  std::string_view m_record;
  std::optional<int> m_entry;
};
