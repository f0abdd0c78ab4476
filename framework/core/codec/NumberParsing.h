#pragma once

#include <optional>
#include <string_view>

namespace Tamlib {

// A 32-bit integer written as optional blanks, an optional sign, decimal digits and optional
// blanks; none when the text has anything else or the number does not fit.
std::optional<int> tryParseInt(std::string_view text);

inline int parseIntOrZero(std::string_view text) { return tryParseInt(text).value_or(0); }

}  // namespace Tamlib
