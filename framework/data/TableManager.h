#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/ResourceRequest.h"
#include "framework/core/singletons/NonMonoSingleton.h"
#include "framework/data/ITable.h"

namespace Tamlib {

// Thrown for a table key that was never registered.
class TableKeyNotFound : public std::out_of_range {
 public:
  explicit TableKeyNotFound(int key)
      : std::out_of_range("Failed getTable(), " + std::to_string(key) + " is not found"), m_key(key) {}
  int key() const { return m_key; }

 private:
  int m_key;
};

// The registry of design tables under integer keys, one plain instance per derived manager.
// A table is registered once its load has finished; tables are never replaced or removed.
template <class TSelf>
class TableManager : public NonMonoSingleton<TSelf> {
 public:
  using LoadingCallback = std::function<void(int)>;
  using LoadDoneCallback = std::function<void()>;

  virtual ~TableManager() = default;

  // Stores both callbacks, then loads.
  virtual void initialize(LoadingCallback loadingCallback, LoadDoneCallback loadDoneCallback) {
    m_loadingCallback = std::move(loadingCallback);
    m_loadDoneCallback = std::move(loadDoneCallback);
    load();
  }

  // Reports that all loading is finished; a derived manager loads its tables first.
  virtual void load() {
    if (m_loadDoneCallback) m_loadDoneCallback();
  }

  // Loads a table of class T at once and registers it under `key`. A duplicate row id
  // throws out of here and the table is not registered.
  template <class T>
  void load(int key, std::string_view filePath, std::string_view cryptoIv, std::string_view cryptoKey) {
    auto table = std::make_shared<T>();
    table->load(filePath, cryptoIv, cryptoKey);
    registerTable(key, std::move(table));
  }

  // Starts an asynchronous load of a table of class T; when the request completes the table
  // is parsed, then registered under `key`. A table whose parse threw is never registered.
  template <class T>
  std::shared_ptr<engine::ResourceRequest> loadAsync(int key, std::string_view filePath, std::string_view cryptoIv,
                                                     std::string_view cryptoKey) {
    auto table = std::make_shared<T>();
    auto request = table->loadAsync(filePath, cryptoIv, cryptoKey);
    request->addCompletion([this, key, table](engine::ResourceRequest&) { registerTable(key, table); });
    return request;
  }

  template <class T>
  void loadAsset(int key, std::string_view filePath) {
    auto table = std::make_shared<T>();
    table->loadAsset(filePath);
    registerTable(key, std::move(table));
  }

  template <class T>
  std::shared_ptr<engine::ResourceRequest> loadAssetAsync(int key, std::string_view filePath) {
    auto table = std::make_shared<T>();
    auto request = table->loadAssetAsync(filePath);
    request->addCompletion([this, key, table](engine::ResourceRequest&) { registerTable(key, table); });
    return request;
  }

  // The table under `key` as a T (null when it is not a T); an unregistered key throws
  // TableKeyNotFound.
  template <class T>
  T* getTable(int key) const {
    auto found = m_tables.find(key);
    if (found == m_tables.end()) throw TableKeyNotFound(key);
    if constexpr (std::is_same_v<T, ITable>) {
      return found->second.get();
    } else {
      return dynamic_cast<T*>(found->second.get());
    }
  }

  // The row `row` of the table under `key` as a T; null when absent or not a T.
  template <class T>
  const T* getRow(int key, int row) const {
    const TableRow* found = getTable<ITable>(key)->getRow(row);
    if constexpr (std::is_same_v<T, TableRow>) {
      return found;
    } else {
      return dynamic_cast<const T*>(found);
    }
  }

  bool existRow(int key, int row) const { return getTable<ITable>(key)->existRow(row); }
  int getRowCount(int key) const { return getTable<ITable>(key)->rowCount(); }
  int tableCount() const { return static_cast<int>(m_tables.size()); }

 protected:
  TableManager() = default;

 private:
  // Registers a loaded table. A table whose load failed is registered too (empty), but the
  // loading callback is not told it loaded.
  void registerTable(int key, std::shared_ptr<ITable> table) {
    bool failed = table->isLoadFailed();
    if (!m_tables.emplace(key, std::move(table)).second) {
      throw std::invalid_argument("Table key " + std::to_string(key) + " is registered already");
    }
    if (m_loadingCallback && !failed) m_loadingCallback(key);
  }

  std::unordered_map<int, std::shared_ptr<ITable>> m_tables;
  LoadingCallback m_loadingCallback;
  LoadDoneCallback m_loadDoneCallback;
};

}  // namespace Tamlib
