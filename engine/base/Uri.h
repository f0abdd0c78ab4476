#pragma once

#include <string>
#include <string_view>

namespace engine {

// Pieces of addresses.
class Uri {
 public:
  // The text as URI data: every byte of its UTF-8 form other than the unreserved characters
  // (letters, digits, "-", ".", "_", "~") becomes "%" and two upper-case hex digits, so
  // the result may stand in any part of an address ("a b&c" gives "a%20b%26c").
  static std::string escapeDataString(std::string_view text);
};

}  // namespace engine
