#pragma once

#include <string_view>

namespace Tamlib {

// Compares dotted version texts such as "1.2.10" or "1.3.0-beta2".
class VersionHelper {
 public:
  enum class VersionComparisonResult { Lesser = -1, Equal = 0, Greater = 1 };

  // A beta ("-beta<n>") is older than its release; parts that are not numbers count as 0,
  // and a missing part counts as 0 ("1.2" equals "1.2.0").
  static VersionComparisonResult CompareVersions(std::string_view versionA,
                                                 std::string_view versionB);
};

}  // namespace Tamlib
