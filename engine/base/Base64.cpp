/*
 * Converts byte strings to Base64 text and back with two lookup tables built at compile time.
 * Encoding takes 3 bytes at a time through the pair table and finishes a short tail by hand.
 * Decoding maps each character to a 6-bit value or a marker, collects groups of four and gives up
 * at the first violation, so a caller never gets partial bytes.
 */
#include "engine/base/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The three markers lie above 63, so they cannot be mistaken for a 6-bit value.
constexpr std::uint8_t kInvalid = 0xFF;
constexpr std::uint8_t kBlank = 0xFE;
constexpr std::uint8_t kPad = 0xFD;

constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  for (char blank : {' ', '\t', '\r', '\n'}) table[static_cast<unsigned char>(blank)] = kBlank;
  table[static_cast<unsigned char>('=')] = kPad;
  return table;
}

constexpr auto kDecode = makeDecodeTable();

// Two output characters for every 12-bit value, so a 3-byte group takes two lookups.
struct PairTable {
  char pairs[4096][2];
};

constexpr PairTable makePairTable() {
  PairTable table{};
  for (int i = 0; i < 4096; ++i) {
    table.pairs[i][0] = kAlphabet[i >> 6];
    table.pairs[i][1] = kAlphabet[i & 63];
  }
  return table;
}

constexpr PairTable kPairs = makePairTable();

}  // namespace

std::string base64Encode(std::string_view bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. Filling with '=' up front
  // means the tail code writes just the characters that carry data.
  std::string text((n + 2) / 3 * 4, '=');
  char* out = text.data();
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    std::uint32_t group = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    std::memcpy(out, kPairs.pairs[group >> 12], 2);
    std::memcpy(out + 2, kPairs.pairs[group & 0xFFF], 2);
    out += 4;
  }
  if (std::size_t rest = n - i) {
    // One left-over byte 0x4D gives the indices 19 and 16, so the text ends in "TQ==".
    std::uint32_t group = std::uint32_t{in[i]} << 16;
    if (rest == 2) group |= std::uint32_t{in[i + 1]} << 8;
    out[0] = kAlphabet[group >> 18];
    out[1] = kAlphabet[(group >> 12) & 63];
    if (rest == 2) out[2] = kAlphabet[(group >> 6) & 63];
  }
  return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint8_t group[4];
  std::size_t filled = 0;
  bool ended = false;  // a padded group was seen; only blanks may follow
  for (char c : text) {
    std::uint8_t code = kDecode[static_cast<unsigned char>(c)];
    // Tested before `ended`, so blanks may follow a padded group; they may also stand inside a
    // group.
    if (code == kBlank) continue;
    if (code == kInvalid || ended) return std::nullopt;
    group[filled++] = code;
    if (filled < 4) continue;
    filled = 0;
    if (group[0] == kPad || group[1] == kPad) return std::nullopt;
    std::uint32_t bits = (std::uint32_t{group[0]} << 18) | (std::uint32_t{group[1]} << 12);
    if (group[2] == kPad) {
      // Two characters carry 12 bits, of which 8 form the byte. The spare 4 must be zero, so
      // "TQ==" is read and "TR==" is refused.
      if (group[3] != kPad || (bits & 0xFFFF)) return std::nullopt;
      bytes.push_back(static_cast<char>(bits >> 16));
      ended = true;
      continue;
    }
    bits |= std::uint32_t{group[2]} << 6;
    if (group[3] == kPad) {
      // Three characters carry 18 bits for 2 bytes; the 2 spare bits sit in the low byte here.
      if (bits & 0xFF) return std::nullopt;
      bytes.push_back(static_cast<char>(bits >> 16));
      bytes.push_back(static_cast<char>(bits >> 8));
      ended = true;
      continue;
    }
    bits |= group[3];
    bytes.push_back(static_cast<char>(bits >> 16));
    bytes.push_back(static_cast<char>(bits >> 8));
    bytes.push_back(static_cast<char>(bits));
  }
  // An unfinished group means the text was cut short or lacks its padding.
  if (filled != 0) return std::nullopt;
  return bytes;
}

}  // namespace engine
