/*
 * Turns a JSON text asset into a table of rows, checking the "$type" heading before any row is
 * read; every failure is logged and returned as none rather than thrown.
 */
#include "framework/data/TableAsset.h"

#include <exception>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Tamlib {

std::optional<TableAsset> TableAsset::fromText(const engine::TextAsset& text) {
  try {
    engine::json::Value json = engine::json::parse(text.text);
    // A non-object takes end() here, so the test below rejects it before type is dereferenced.
    auto type = json.is_object() ? json.find("$type") : json.end();
    // Only the part before a comma counts: "TableAsset, Game" is cut at index 10 to "TableAsset";
    // without a comma, find gives npos and the whole string is compared.
    if (type == json.end() || !type->is_string() ||
        type->get_ref<const std::string&>().substr(0, type->get_ref<const std::string&>().find(',')) !=
            assetTypeName) {
      engine::Log::error("Table asset " + text.name + " is not a TableAsset");
      return std::nullopt;
    }
    TableAsset asset;
    engine::json::read(json, asset, engine::json::KeyMode::Lenient);
    return asset;
  } catch (const std::exception& error) {
    engine::Log::error("Table asset " + text.name + " cannot be read: " + error.what());
    return std::nullopt;
  }
}

}  // namespace Tamlib
