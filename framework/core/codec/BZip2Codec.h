#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tamlib {

// A damaged or truncated bzip2 stream, invalid Base64, or a compressor failure.
class BZip2Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Byte arrays to and from one bzip2 stream (block size level 3).
class BZip2Codec {
 public:
  std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& data) const;
  std::vector<std::uint8_t> Decompress(const std::vector<std::uint8_t>& data) const;
  // The Base64 text of one stream to the text it holds.
  std::string Decompress(std::string_view data) const;
};

}  // namespace Tamlib
