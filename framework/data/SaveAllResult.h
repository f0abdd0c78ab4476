#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Tamlib::Database {

// What a save of every record did not write: each record that did not land, in registration
// order, and why. Each failure was logged where it happened.
struct SaveAllResult {
  enum class eReason {
    NotLoaded,   // no record in memory under the name
    Unreadable,  // its file could not be read, so no save may replace it
    Failed,      // encrypting or writing it failed; its stored copy is as it was
  };
  struct Miss {
    std::string dbName;
    eReason reason;
  };

  std::vector<Miss> missed;

  bool allSaved() const { return missed.empty(); }
  bool saved(std::string_view dbName) const {
    return std::none_of(missed.begin(), missed.end(), [&](const Miss& miss) { return miss.dbName == dbName; });
  }
  // The names that did not land, joined by ", ".
  std::string names() const {
    std::string joined;
    for (const Miss& miss : missed) {
      if (!joined.empty()) joined += ", ";
      joined += miss.dbName;
    }
    return joined;
  }
};

}  // namespace Tamlib::Database
