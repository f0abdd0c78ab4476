#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "framework/data/TableRow.h"

namespace Tamlib {

// A table stored as a data asset: a JSON object headed by "$type": "TableAsset" whose "rows"
// each carry the "$type" of their own row class, resolved through
// engine::json::TypeRegistry<Tamlib::TableRow>. The game ships its tables as plain text
// instead; this is the loader's alternative source.
class TableAsset {
 public:
  static constexpr std::string_view assetTypeName = "TableAsset";

  std::vector<std::unique_ptr<TableRow>> rows;

  template <class Visitor>
  void describe(Visitor& v) {
    v("rows", rows);
  }

  // The table data asset in `text`; none (logged, naming `name`) when the text is not one.
  static std::optional<TableAsset> fromText(const engine::TextAsset& text);
};

}  // namespace Tamlib
