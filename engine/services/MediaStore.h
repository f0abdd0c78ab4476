#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The phone's media store of pictures. This host has none, so a query fails as it does on a
// device without one; tests can stand in a store with rows.
class MediaStore {
 public:
  enum class ImageTable { External, Internal };

  struct Tables {
    std::vector<std::string> external;
    std::vector<std::string> internal;
  };

  // The file path ("_data" column) of each row of the table, in row order. Throws
  // std::runtime_error when the device has no media store.
  static std::vector<std::string> imagePaths(ImageTable table);

  // Tests: the store's rows, or none for a device without a store (the default).
  static void setTables(std::optional<Tables> tables);
};

}  // namespace engine
