#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "framework/data/DatabaseManager.h"
#include "game/data/records/CloudData.h"
#include "game/data/kinds/eDB.h"

// The game's save-record manager: the 18 records under the names of eDB, registered in
// value order, and the cloud copy that packs all of them into one encrypted blob.
class GameDatabaseManager : public Tamlib::Database::DatabaseManager<GameDatabaseManager> {
 public:
  // The base's initialize, then the 18 records in eDB order.
  void initialize(eMode mode, std::string cryptKey, std::string cryptIV) override;

  // The record name of `key`; none for a value outside eDB.
  std::optional<std::string> getDBName(eDB key) const;
  // No registered record has anything stored (a first install).
  bool isFilesEmpty() const;

  // The cloud copy of every record as it is in memory: the UTF-8 bytes of the Base64 text of
  // the encrypted JSON. None (logged) while a registered name holds no record, or when the
  // copy cannot be made.
  std::optional<std::vector<std::uint8_t>> getCloudData() const;
  // Replaces every record from a cloud copy, all or nothing: the blob is decrypted, parsed
  // and checked first (every entry is a record of the class registered for its name); a
  // blob that fails any check changes nothing and gives false. Then the records of the blob
  // and fresh ones for the names it lacks are put in place, every done step runs, and every
  // record is saved: false (the names logged) when any record did not reach its file,
  // including one whose file could not be read at start-up, which no save replaces.
  bool setCloudData(std::span<const std::uint8_t> bytes);

 private:
  template <class Record>
  void registerRecord(eDB key, std::string_view className);
  void addDBEnumNames();
  // The parsed, checked records of a blob; none (logged) when it fails a check.
  std::optional<CloudData::Records> readCloudData(std::span<const std::uint8_t> bytes) const;

  engine::OrderedMap<eDB, std::string> m_dbNames;
  engine::OrderedMap<std::string, std::type_index> m_recordTypes;
};
