#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "framework/data/DatabaseManager.h"
#include "framework/data/Sample/SampleDatabase.h"

namespace Tamlib::Database::Sample {

// The example's record manager: "SamplePlay" and "SampleSetting", and a cloud copy of both.
class SampleDatabaseManager : public DatabaseManager<SampleDatabaseManager> {
 public:
  void initialize(eMode mode, std::string cryptKey, std::string cryptIV) override;

  // The record name of an eDB value; none for a value outside eDB.
  std::optional<std::string> getDBName(eDB db) const;
  // True when no record has anything stored.
  bool isFilesEmpty() const;

  // All records as one encrypted blob: {"datas": {name: record headed by "$type"}}.
  std::vector<unsigned char> getCloudData() const;
  // Takes the records present in a blob (a missing one keeps its record), runs every done
  // step and saves all. A blob that cannot be decrypted or read, or holds a null record,
  // throws std::runtime_error before any record changes.
  void setCloudData(const std::vector<unsigned char>& bytes);

 private:
  engine::OrderedMap<eDB, std::string> m_dbNames;
};

}  // namespace Tamlib::Database::Sample
