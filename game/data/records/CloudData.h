#pragma once

#include <memory>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "framework/data/Database.h"

// The root of the cloud copy: every record under its name, each headed by "$type" naming
// its class. Reading resolves "$type" only through the registry of record classes.
class CloudData {
 public:
  using Records = engine::OrderedMap<std::string, std::unique_ptr<Tamlib::Database::Database>>;

  Records datas;

  // The JSON of a cloud copy of `records` (which must all be present), in their order.
  static engine::json::Value write(const Records& records);

  template <class Visitor>
  void describe(Visitor& v) {
    v("datas", datas);
  }
};
