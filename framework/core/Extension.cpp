/*
 * Unpacks integers into opaque colours, searches a list for the nearest point and groups the
 * digits of big integers. The functions keep no state, and both colour conversions take their
 * channels from byteOf.
 */
#include "framework/core/Extension.h"

namespace {

// The mask drops higher bits and any sign extension: 0xFF8000 shifted by 8 gives 0x80, which is
// 128.
unsigned char byteOf(int n, int shift) { return static_cast<unsigned char>((n >> shift) & 0xFF); }

}  // namespace

engine::Color Extension::Color(int n) {
  return {byteOf(n, 16) / 255.0f, byteOf(n, 8) / 255.0f, byteOf(n, 0) / 255.0f, 1.0f};
}

engine::Color32 Extension::Color32(int n) { return {byteOf(n, 16), byteOf(n, 8), byteOf(n, 0), 255}; }

engine::Vector3 Extension::GetClosest(engine::Vector3 position,
                                      std::span<const engine::Vector3> positions) {
  engine::Vector3 closest = engine::Vector3::zero();
  float best = 0.0f;
  bool found = false;
  for (const engine::Vector3& candidate : positions) {
    // Squared lengths order the same way as lengths, so no square root is needed.
    float distance = (candidate - position).sqrMagnitude();
    if (!found || distance < best) {
      closest = candidate;
      best = distance;
      found = true;
    }
  }
  return closest;
}

std::string Extension::toComma(const BigInteger& value) {
  std::string digits = engine::toString(value);
  const std::size_t start = (!digits.empty() && digits.front() == '-') ? 1 : 0;
  std::string text;
  text.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    std::size_t remaining = digits.size() - i;
    // A comma goes in where a multiple of three digits remains. The start index keeps it from
    // following the sign: "-123456" gets one at i = 4 (3 left) but none at i = 1 (6 left).
    if (i > start && remaining % 3 == 0) text += comma;
    text += digits[i];
  }
  return text;
}
