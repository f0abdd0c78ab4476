/*
 * Converts between hexadecimal text and colours. Reading strips an optional prefix, gathers the
 * digits into one number and cuts the channels out of it; writing turns each channel into an
 * integer and appends its digits in red, green, blue order.
 */
#include "framework/core/GraphicHelper.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Tamlib {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A channel times 255 cut toward zero, as a float-to-int conversion does; NaN counts as 0
// and values beyond the int range stop at its ends.
std::int32_t truncatedByteValue(float channel) {
  float scaled = channel * 255.0f;
  if (std::isnan(scaled)) return 0;
  // As a float this limit is 2 to the power 31, one past the largest int, so equality has to be
  // caught too: casting an out-of-range float is undefined.
  if (scaled >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
  if (scaled <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(scaled);
}

// At least two digits; a negative value shows as its 32-bit two's complement.
void appendHex(std::string& text, std::int32_t value) {
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  std::string digits;
  // The body runs at least once, so zero yields "0", which is then padded to "00". A channel of
  // 2.0 gives 510 and so three digits, "1FE".
  do {
    digits.insert(digits.begin(), GraphicHelper::hexDigits[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  text += digits;
}

}  // namespace

engine::Color GraphicHelper::hexToColor(std::string_view hex) {
  std::string_view digits = hex;
  if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
  }
  // Also catches a bare "0x", which has no digits left once the prefix is gone.
  if (digits.empty()) throw std::invalid_argument("Not a hexadecimal number: \"" + std::string(hex) + "\"");
  std::uint64_t value = 0;
  for (char c : digits) {
    int digit = hexValue(c);
    if (digit < 0) {
      throw std::invalid_argument("Not a hexadecimal number: \"" + std::string(hex) + "\"");
    }
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps the value within 32 bits, so the next multiplication by 16
    // cannot overflow 64 bits. Leading zeros do not count towards the limit.
    if (value > 0xFFFFFFFFull) {
      throw std::out_of_range("Hexadecimal number exceeds 32 bits: \"" + std::string(hex) + "\"");
    }
  }
  // Bits above the low 24 are not read, so "80FF8000" gives the same colour as "FF8000".
  auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1.0f};
}

std::string GraphicHelper::colorToHex(engine::Color color) {
  std::string text;
  appendHex(text, truncatedByteValue(color.r));
  appendHex(text, truncatedByteValue(color.g));
  appendHex(text, truncatedByteValue(color.b));
  return text;
}

}  // namespace Tamlib
