/*
 * Turns a table's raw text into a JSON array, decrypting it on the way if asked, and words the
 * errors for tables that fail to load. Bad text is logged and ends as none, while a duplicate id
 * is logged and thrown.
 */
#include "framework/data/TableText.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"

namespace Tamlib::TableText {

std::optional<engine::json::Value> parseRows(const std::string& tableName, const std::string* text,
                                             std::string_view cryptoIv, std::string_view cryptoKey) {
  if (!text) {
    engine::Log::error("Table " + tableName + ": no such text asset");
    return std::nullopt;
  }
  std::string decrypted;
  const std::string* json = text;
  // With either value empty, the text is parsed as it stands.
  if (!cryptoIv.empty() && !cryptoKey.empty()) {
    std::optional<std::string> plain = AES::tryDecode(*text, cryptoIv, cryptoKey);
    if (!plain) {
      engine::Log::error("Table " + tableName + ": the text cannot be decrypted with the table key");
      return std::nullopt;
    }
    // The plain text moves into a variable of the outer scope because json still points at it when
    // parsing starts below.
    decrypted = std::move(*plain);
    json = &decrypted;
  }
  try {
    engine::json::Value rows = engine::json::parse(*json);
    if (!rows.is_array()) engine::json::detail::failKind(rows, "an array of rows");
    return rows;
  } catch (const std::exception& error) {
    reportBadRows(tableName, error);
    return std::nullopt;
  }
}

void reportBadRows(const std::string& tableName, const std::exception& error) {
  engine::Log::error("Table " + tableName + " is left empty: " + error.what());
}

// Logging comes before the throw, so the message is recorded even if a caller swallows the
// exception.
void failDuplicateId(const std::string& tableName, int id) {
  std::string message = "Table " + tableName + ": duplicate row id " + std::to_string(id);
  engine::Log::error(message);
  throw std::invalid_argument(message);
}

}  // namespace Tamlib::TableText
