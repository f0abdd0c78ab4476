/*
 * Percent-encodes text in a single pass over its bytes, keeping nothing between calls.
 */
#include "engine/base/Uri.h"

namespace engine {

std::string Uri::escapeDataString(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and index before hex.
    auto byte = static_cast<unsigned char>(c);
    bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                      byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      escaped += c;
    } else {
      escaped += '%';
      // High half first: 0xC3 gives 12, then 3, so "%C3".
      escaped += hex[byte >> 4];
      escaped += hex[byte & 0x0F];
    }
  }
  return escaped;
}

}  // namespace engine
