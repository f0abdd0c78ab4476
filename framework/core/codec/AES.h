#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamlib {

// Text encryption for stored texts: AES-CBC with PKCS #7 padding; the key (16, 24 or 32 bytes,
// choosing AES-128/192/256) and the 16-byte IV are given as Base64 texts; the plain text
// travels as its UTF-8 bytes and the cipher text as Base64.
class AES {
 public:
  // The Base64 cipher text, or "" when the text is empty or anything fails (silently).
  static std::string Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
  // The plain text, or "" when the text is empty or anything fails (silently).
  static std::string Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key);

  // As Encode/Decode, but a failure gives none and is logged with its cause (never the key
  // or IV). An empty text is no failure: it gives "".
  static std::optional<std::string> tryEncode(std::string_view plainText, std::string_view iv,
                                              std::string_view key);
  static std::optional<std::string> tryDecode(std::string_view cipherText, std::string_view iv,
                                              std::string_view key);
};

}  // namespace Tamlib
