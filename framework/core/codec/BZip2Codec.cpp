/*
 * Turns byte arrays into single bzip2 streams and back through libbz2. Compression runs in one
 * call into a buffer sized for the worst case; both Decompress forms share one template that grows
 * its output as the library fills it, the text form undoing Base64 first. Library failures leave
 * as BZip2Error.
 */
#include "framework/core/codec/BZip2Codec.h"

#include <bzlib.h>

#include <limits>

#include "engine/base/Base64.h"

namespace Tamlib {
namespace {

constexpr int kBlockSize = 3;

// Inflates one stream; `out` gets the bytes.
template <class Bytes>
void decompressInto(const char* data, std::size_t size, Bytes& out) {
  if (size > std::numeric_limits<unsigned int>::max()) throw BZip2Error("bzip2: input too large");
  bz_stream stream{};
  if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) throw BZip2Error("bzip2: decompressor set-up failed");
  stream.next_in = const_cast<char*>(data);
  stream.avail_in = static_cast<unsigned int>(size);
  // A first guess that may grow: 100 bytes of input start with room for 464. The added 64 keeps
  // the buffer non-empty for empty input, since doubling zero would never make room.
  out.resize(size * 4 + 64);
  std::size_t produced = 0;
  int status = BZ_OK;
  while (status == BZ_OK) {
    if (produced == out.size()) out.resize(out.size() * 2);
    stream.next_out = reinterpret_cast<char*>(out.data()) + produced;
    stream.avail_out = static_cast<unsigned int>(std::min<std::size_t>(out.size() - produced,
                                                                        std::numeric_limits<unsigned int>::max()));
    unsigned int before = stream.avail_out;
    status = BZ2_bzDecompress(&stream);
    produced += before - stream.avail_out;
    // Without this test a cut stream would loop forever, as the library keeps answering BZ_OK
    // while it waits for input. A full output buffer is let through, because decoded bytes may
    // still be pending inside the library.
    if (status == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0) {
      status = BZ_UNEXPECTED_EOF;  // input ran out before the stream's end
    }
  }
  // Comes before the throw so that a bad stream does not leak the library's state.
  BZ2_bzDecompressEnd(&stream);
  if (status != BZ_STREAM_END) {
    throw BZip2Error(status == BZ_UNEXPECTED_EOF ? "bzip2: truncated stream" : "bzip2: damaged stream");
  }
  out.resize(produced);
}

}  // namespace

std::vector<std::uint8_t> BZip2Codec::Compress(const std::vector<std::uint8_t>& data) const {
  // Half the range leaves space for the bound below to fit an unsigned int.
  if (data.size() > std::numeric_limits<unsigned int>::max() / 2) throw BZip2Error("bzip2: input too large");
  // The library's documented bound: 1 % more than the input plus 600 bytes.
  unsigned int capacity = static_cast<unsigned int>(data.size() + data.size() / 100 + 600);
  std::vector<std::uint8_t> out(capacity);
  char none = 0;  // the library refuses a null source, even for no bytes
  char* source = data.empty() ? &none : const_cast<char*>(reinterpret_cast<const char*>(data.data()));
  // capacity goes in as the room available and comes back as the length written.
  int status = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &capacity, source,
                                        static_cast<unsigned int>(data.size()), kBlockSize, 0, 0);
  if (status != BZ_OK) throw BZip2Error("bzip2: compression failed");
  out.resize(capacity);
  return out;
}

std::vector<std::uint8_t> BZip2Codec::Decompress(const std::vector<std::uint8_t>& data) const {
  std::vector<std::uint8_t> out;
  decompressInto(reinterpret_cast<const char*>(data.data()), data.size(), out);
  return out;
}

std::string BZip2Codec::Decompress(std::string_view data) const {
  auto bytes = engine::base64Decode(data);
  if (!bytes) throw BZip2Error("bzip2: the text is not valid Base64");
  std::string out;
  decompressInto(bytes->data(), bytes->size(), out);
  return out;
}

}  // namespace Tamlib
