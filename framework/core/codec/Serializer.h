#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"

namespace Tamlib {

// Base of data objects written by Serializer and read by Deserializer; a derived class
// lists its stored fields with describe().
class SerializeData {
 public:
  virtual ~SerializeData() = default;
};

// Writes a data object as compact JSON to a file path (created or replaced atomically).
class Serializer {
 public:
  template <class T>
  void write(const std::filesystem::path& filename, const T& data) const {
    static_assert(std::is_base_of_v<SerializeData, T>);
    if (!engine::Files::writeAtomically(filename, engine::json::dump(engine::json::write(data)))) {
      throw std::runtime_error("Serializer: could not write " + filename.string());
    }
  }
};

// Reads a data object from a text asset of the resources; none when there is no such asset.
// Unknown keys are ignored; malformed text throws engine::json::ReadError.
class Deserializer {
 public:
  template <class T>
  std::unique_ptr<T> read(std::string_view filename) const {
    static_assert(std::is_base_of_v<SerializeData, T>);
    auto asset = engine::Resources::loadTextAsset(filename);
    if (!asset) return nullptr;
    auto data = std::make_unique<T>();
    engine::json::read(engine::json::parse(asset->text), *data, engine::json::KeyMode::Lenient);
    return data;
  }
};

}  // namespace Tamlib
