/*
 * Checks that BZip2Codec restores what it compressed, reads the same stream as Base64 text, and
 * throws BZip2Error on damaged input.
 */
#include "framework/core/codec/BZip2Codec.h"

#include <gtest/gtest.h>

#include "engine/base/Base64.h"

namespace {

using Tamlib::BZip2Codec;
using Tamlib::BZip2Error;
using Bytes = std::vector<std::uint8_t>;

// Repeatable pseudo-random bytes that hardly compress. The unsigned state wraps at 32 bits, and
// the top byte is taken because the low bits of such a generator repeat quickly.
Bytes sample(std::size_t size) {
  Bytes bytes(size);
  std::uint32_t state = 12345;
  for (auto& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return bytes;
}

TEST(BZip2Codec, RoundTripsAnyBytesInAStreamOfBlockSize3) {
  BZip2Codec codec;
  // Block size 3 means 300,000 bytes, so the 700,000 noisy bytes need several blocks.
  const Bytes inputs[] = {{}, {0}, sample(1000), Bytes(500000, 'a'), sample(700000)};
  for (const Bytes& input : inputs) {
    Bytes stream = codec.Compress(input);
    // Stops the test before four bytes are read from a shorter stream.
    ASSERT_GE(stream.size(), 4u);
    EXPECT_EQ(std::string(stream.begin(), stream.begin() + 4), "BZh3");
    EXPECT_EQ(codec.Decompress(stream), input) << input.size();
  }
}

TEST(BZip2Codec, TextFormReadsBase64OfAStream) {
  BZip2Codec codec;
  std::string text = "harbour \xf0\x9f\x90\x9f";
  Bytes stream = codec.Compress(Bytes(text.begin(), text.end()));
  EXPECT_EQ(codec.Decompress(engine::base64Encode(std::string(stream.begin(), stream.end()))), text);
}

TEST(BZip2Codec, DamagedInputFails) {
  BZip2Codec codec;
  Bytes stream = codec.Compress(sample(5000));
  Bytes truncated(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(stream.size() / 2));
  Bytes corrupted = stream;
  // XOR with a non-zero value is sure to change the byte.
  corrupted[corrupted.size() / 2] ^= 0x55;
  EXPECT_THROW(codec.Decompress(truncated), BZip2Error);
  EXPECT_THROW(codec.Decompress(corrupted), BZip2Error);
  EXPECT_THROW(codec.Decompress(Bytes{'n', 'o', 'p', 'e'}), BZip2Error);
  EXPECT_THROW(codec.Decompress(Bytes{}), BZip2Error);
  // The string_view selects the text form, where the Base64 step already fails.
  EXPECT_THROW(codec.Decompress(std::string_view("not base64!")), BZip2Error);
}

}  // namespace
