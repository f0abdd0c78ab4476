#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) over byte strings.
std::string base64Encode(std::string_view bytes);

// The bytes of a Base64 text, or none when it is not valid: a character outside the
// alphabet, a length that is not a whole number of 4-character groups, misplaced padding,
// or padding bits that are not zero. ASCII blanks and line breaks between groups are
// skipped, as text assets may end with a line break.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
