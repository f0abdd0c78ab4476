/*
 * Strips blanks and a leading plus by narrowing the view, then lets from_chars read the rest in
 * base ten without allocating.
 */
#include "framework/core/codec/NumberParsing.h"

#include <charconv>
#include <cctype>

namespace Tamlib {

std::optional<int> tryParseInt(std::string_view text) {
  auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // from_chars takes '-' but not '+'.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this, "+-5" would lose its plus and be read as -5.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops early at the 'a' and 2147483648 reports a range error; both give none.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Tamlib
