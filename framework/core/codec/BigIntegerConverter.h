#pragma once

#include <optional>

#include "engine/base/BigInteger.h"
#include "engine/base/Json.h"

namespace TamlibConverters {

// The JSON form of big integers: a JSON string of decimal digits, never a number. Every
// BigInteger member read or written through engine::json takes this form; the class names
// the rule for code that handles single values.
class BigIntegerConverter {
 public:
  // None is written as "0".
  static engine::json::Value WriteJson(const std::optional<BigInteger>& value) {
    return engine::json::write(value);
  }
  // Blanks around the digits are dropped; a JSON number, null or any other character fails
  // with engine::json::ReadError.
  static BigInteger ReadJson(const engine::json::Value& json) {
    BigInteger value;
    engine::json::read(json, value, engine::json::KeyMode::Strict);
    return value;
  }
};

}  // namespace TamlibConverters
