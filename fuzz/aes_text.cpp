// AES text: any cipher text decrypts or is refused without a crash; any plain text survives a
// round trip.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/core/codec/AES.h"
#include "fuzz/support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = FuzzEnvironment::text(data, size);
  const std::string& key = FuzzEnvironment::key();
  const std::string& iv = FuzzEnvironment::iv();
  (void)Tamlib::AES::tryDecode(text, iv, key);
  std::optional<std::string> cipher = Tamlib::AES::tryEncode(text, iv, key);
  if (!cipher) std::abort();
  std::optional<std::string> plain = Tamlib::AES::tryDecode(*cipher, iv, key);
  if (!plain || *plain != text) std::abort();
  return 0;
}
