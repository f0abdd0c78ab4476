#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "framework/data/ITable.h"
#include "framework/data/TableAsset.h"
#include "framework/data/TableText.h"

namespace Tamlib {

// A design table of rows of class TRow, keyed by id in file order.
//
// A text load reads a JSON array of row objects. Keys match columns exactly, then ignoring
// case; a key that matches no column, a value of the wrong kind or text that is not such an
// array leaves the table empty (logged with the table's name), and loadDone still runs. A
// duplicate id ends the load with std::invalid_argument: the rows before it stay, loadDone
// does not run.
template <class TRow>
class Table : public ITable {
 public:
  using Rows = engine::OrderedMap<int, std::unique_ptr<TableRow>>;

  // Parses a text asset (none: the asset was not found).
  void load(const engine::TextAsset* textAsset, std::string_view cryptoIv, std::string_view cryptoKey) {
    if (textAsset) m_name = textAsset->name;
    std::vector<std::unique_ptr<TableRow>> rows;
    std::optional<engine::json::Value> json =
        TableText::parseRows(m_name, textAsset ? &textAsset->text : nullptr, cryptoIv, cryptoKey);
    if (json) {
      try {
        rows.reserve(json->size());
        for (const engine::json::Value& element : *json) {
          auto row = std::make_unique<TRow>();
          try {
            engine::json::read(element, *row, engine::json::KeyMode::Strict);
          } catch (const engine::json::ReadError& error) {
            throw error.within("[" + std::to_string(rows.size()) + "]");
          }
          rows.push_back(std::move(row));
        }
      } catch (const std::exception& error) {
        TableText::reportBadRows(m_name, error);
        rows.clear();
      }
    }
    m_loadFailed = !json || (rows.empty() && !json->empty());
    addRows(std::move(rows));
  }

  void load(std::string_view filePath, std::string_view cryptoIv, std::string_view cryptoKey) override {
    m_name = fileName(filePath);
    std::optional<engine::TextAsset> asset = engine::Resources::loadTextAsset(filePath);
    load(asset ? &*asset : nullptr, cryptoIv, cryptoKey);
  }

  // The table must outlive the request (the manager keeps it alive until it is registered).
  std::shared_ptr<engine::ResourceRequest> loadAsync(std::string_view filePath, std::string_view cryptoIv,
                                                     std::string_view cryptoKey) override {
    m_name = fileName(filePath);
    auto request = engine::Resources::loadTextAssetAsync(filePath);
    request->addCompletion([this, iv = std::string(cryptoIv), key = std::string(cryptoKey)](
                               engine::ResourceRequest& done) { load(done.asset(), iv, key); });
    return request;
  }

  // Adds the asset's rows in list order (none: no asset, an empty table).
  void loadAsset(std::optional<TableAsset> tableAsset) {
    m_loadFailed = !tableAsset;
    addRows(tableAsset ? std::move(tableAsset->rows) : std::vector<std::unique_ptr<TableRow>>{});
  }

  void loadAsset(std::string_view filePath) override {
    m_name = fileName(filePath);
    std::optional<engine::TextAsset> text = engine::Resources::loadTextAsset(filePath);
    loadAsset(text ? TableAsset::fromText(*text) : std::nullopt);
  }

  std::shared_ptr<engine::ResourceRequest> loadAssetAsync(std::string_view filePath) override {
    m_name = fileName(filePath);
    auto request = engine::Resources::loadTextAssetAsync(filePath);
    request->addCompletion([this](engine::ResourceRequest& done) {
      loadAsset(done.asset() ? TableAsset::fromText(*done.asset()) : std::nullopt);
    });
    return request;
  }

  const TableRow* getRow(int row) const override {
    const std::unique_ptr<TableRow>* found = m_rows.find(row);
    return found ? found->get() : nullptr;
  }

  // The row with that id as a T; null when absent or not a T.
  template <class T>
  const T* getRow(int row) const {
    return as<T>(getRow(row));
  }

  bool existRow(int row) const override { return m_rows.contains(row); }
  int rowCount() const override { return static_cast<int>(m_rows.size()); }

  // Runs once after a load has added all rows; tables build their secondary indexes here.
  virtual void loadDone() {}

  // The (id, row) pairs in table order.
  const Rows& rows() const { return m_rows; }

  // Calls `callback(id, row)` per row in table order; a row that is not a T arrives as null.
  template <class T, class Callback>
  void forEach(Callback&& callback) const {
    for (const auto& [id, row] : m_rows) callback(id, as<T>(row.get()));
  }

  // The first row in table order that satisfies `predicate` (offered null when not a T).
  template <class T, class Predicate>
  const T* findRow(Predicate&& predicate) const {
    for (const auto& [id, row] : m_rows) {
      const T* typed = as<T>(row.get());
      if (predicate(typed)) return typed;
    }
    return nullptr;
  }

  std::vector<int> getIds() const {
    std::vector<int> ids;
    ids.reserve(m_rows.size());
    for (const auto& [id, row] : m_rows) ids.push_back(id);
    return ids;
  }
  std::vector<int> getSortIds() const {
    std::vector<int> ids = getIds();
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::vector<int> getReverseIds() const {
    std::vector<int> ids = getIds();
    std::reverse(ids.begin(), ids.end());
    return ids;
  }
  // A random id of the table; none when it is empty.
  std::optional<int> getRandId() const {
    if (m_rows.size() == 0) return std::nullopt;
    return getIds()[static_cast<std::size_t>(engine::Random::range(0, rowCount()))];
  }

 private:
  template <class T>
  static const T* as(const TableRow* row) {
    if constexpr (std::is_same_v<T, TableRow>) {
      return row;
    } else {
      return dynamic_cast<const T*>(row);
    }
  }

  static std::string fileName(std::string_view filePath) {
    std::size_t slash = filePath.rfind('/');
    return std::string(slash == std::string_view::npos ? filePath : filePath.substr(slash + 1));
  }

  void addRows(std::vector<std::unique_ptr<TableRow>> rows) {
    for (std::unique_ptr<TableRow>& row : rows) {
      row->initialize();
      int id = row->id();
      if (!m_rows.tryAdd(id, std::move(row))) {
        m_loadFailed = true;
        TableText::failDuplicateId(m_name, id);
      }
    }
    loadDone();
  }

  Rows m_rows;
};

}  // namespace Tamlib
