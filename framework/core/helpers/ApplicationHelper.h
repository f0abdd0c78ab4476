#pragma once

#include <string>
#include <string_view>

namespace Tamlib {

// Store pages and links, handed to the platform.
class ApplicationHelper {
 public:
  // Opens "market://details?id=" followed by the package name.
  static void openMarket(std::string_view packageName);
  static void openUrl(std::string url);
};

}  // namespace Tamlib
