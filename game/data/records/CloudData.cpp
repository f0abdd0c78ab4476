/*
 * Builds the JSON tree of a cloud copy; each record is dereferenced unchecked, so the caller must
 * rule out null ones.
 */
#include "game/data/records/CloudData.h"

engine::json::Value CloudData::write(const Records& records) {
  engine::json::Value datas = engine::json::Value::object();
  for (const auto& [name, record] : records) {
    datas[name] = engine::json::writeWithType<Tamlib::Database::Database>(*record);
  }
  engine::json::Value root = engine::json::Value::object();
  root["datas"] = std::move(datas);
  return root;
}
