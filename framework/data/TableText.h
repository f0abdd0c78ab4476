#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace Tamlib::TableText {

// The JSON array of a table's text: AES-decrypted first when both `cryptoIv` and
// `cryptoKey` are set. None when the text is absent, cannot be decrypted, is not JSON or is
// not an array; each of these is logged with the table's name.
std::optional<engine::json::Value> parseRows(const std::string& tableName, const std::string* text,
                                             std::string_view cryptoIv, std::string_view cryptoKey);

// Logs rows that do not fit the row class (a key that matches no column, a value of the wrong
// kind), naming the table and the member.
void reportBadRows(const std::string& tableName, const std::exception& error);

// Logs and throws the duplicate-id error (std::invalid_argument) that ends a table's load.
[[noreturn]] void failDuplicateId(const std::string& tableName, int id);

}  // namespace Tamlib::TableText
