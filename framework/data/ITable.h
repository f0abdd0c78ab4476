#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ResourceRequest.h"
#include "framework/data/TableRow.h"

namespace Tamlib {

// A design table: rows of one row class keyed by id, filled by exactly one load.
class ITable {
 public:
  virtual ~ITable() = default;

  // Loads the text asset at `filePath` (AES-decrypted first when both crypto texts are set).
  virtual void load(std::string_view filePath, std::string_view cryptoIv, std::string_view cryptoKey) = 0;
  // Starts an asynchronous load; the parse runs as the request's first completion step.
  virtual std::shared_ptr<engine::ResourceRequest> loadAsync(std::string_view filePath, std::string_view cryptoIv,
                                                             std::string_view cryptoKey) = 0;
  // Loads a table data asset (rows stored with their own row classes).
  virtual void loadAsset(std::string_view filePath) = 0;
  virtual std::shared_ptr<engine::ResourceRequest> loadAssetAsync(std::string_view filePath) = 0;

  // The row with that id, or null.
  virtual const TableRow* getRow(int row) const = 0;
  virtual bool existRow(int row) const = 0;
  virtual int rowCount() const = 0;

  // The table's name for log lines: its asset's name once a load has begun.
  const std::string& name() const { return m_name; }
  // True when the last load found no asset, could not decrypt or parse it, or met a
  // duplicate id; such a table holds no rows, or only those before the duplicate.
  bool isLoadFailed() const { return m_loadFailed; }

 protected:
  std::string m_name;
  bool m_loadFailed = false;
};

}  // namespace Tamlib
