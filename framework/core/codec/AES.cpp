/*
 * Encrypts text to Base64 and decrypts it back with AES in CBC mode through OpenSSL; key and IV
 * also arrive as Base64. The public methods go through encode or decode, which handle empty text
 * and the Base64 of the cipher text, while crypt checks the key and IV and runs the cipher in
 * either direction. Causes of failure travel back in a Failure: the try methods log them, the
 * plain ones drop them. Ciphers are shared by the whole process and a context by the calls of one
 * thread.
 */
#include "framework/core/codec/AES.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"

namespace Tamlib {
namespace {

enum class Direction { Encrypt, Decrypt };

// The three ciphers are fetched once for the process.
const EVP_CIPHER* cipherForKeyLength(std::size_t length) {
  struct Ciphers {
    EVP_CIPHER* aes128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_CIPHER* aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
    EVP_CIPHER* aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    ~Ciphers() {
      EVP_CIPHER_free(aes128);
      EVP_CIPHER_free(aes192);
      EVP_CIPHER_free(aes256);
    }
  };
  // Initialisation of a local static runs once even when several threads arrive together; the
  // destructor frees the ciphers at process exit.
  static const Ciphers ciphers;
  // The length is in decoded bytes and selects the variant: 16 bytes for 128 bits, 24 for 192, 32
  // for 256. Others give null, which crypt reports as a bad key.
  switch (length) {
    case 16: return ciphers.aes128;
    case 24: return ciphers.aes192;
    case 32: return ciphers.aes256;
    default: return nullptr;
  }
}

// One cipher context per thread, initialised afresh for every call.
EVP_CIPHER_CTX* threadContext() {
  struct Free {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
  };
  // Creation can fail and leave this null, which crypt checks before use. The deleter frees the
  // context when its thread ends.
  thread_local std::unique_ptr<EVP_CIPHER_CTX, Free> context(EVP_CIPHER_CTX_new());
  return context.get();
}

// Key bytes are wiped when they go out of scope.
struct SecretBytes {
  std::string bytes;
  ~SecretBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

struct Failure {
  // Points at string literals, so nothing owns or frees it. Each path that returns no result sets
  // it first; the try methods rely on that when they append it to the log text.
  const char* cause;
};

// Runs the cipher over `input`; on failure sets `failure` and returns none.
std::optional<std::string> crypt(Direction direction, std::string_view input, std::string_view iv,
                                 std::string_view key, Failure& failure) {
  auto keyBytes = engine::base64Decode(key);
  if (!keyBytes) {
    failure.cause = "the key is not valid Base64";
    return std::nullopt;
  }
  SecretBytes secretKey{std::move(*keyBytes)};
  // Checked after decoding, since the Base64 text is longer than the key: 24 characters ending in
  // "==" hold 16 bytes.
  const EVP_CIPHER* cipher = cipherForKeyLength(secretKey.bytes.size());
  if (!cipher) {
    failure.cause = "the key is not 16, 24 or 32 bytes long";
    return std::nullopt;
  }
  auto ivBytes = engine::base64Decode(iv);
  if (!ivBytes) {
    failure.cause = "the IV is not valid Base64";
    return std::nullopt;
  }
  SecretBytes secretIv{std::move(*ivBytes)};
  // CBC takes an IV of one AES block, which is 16 bytes whatever the key length.
  if (secretIv.bytes.size() != 16) {
    failure.cause = "the IV is not 16 bytes long";
    return std::nullopt;
  }
  // Padding makes every cipher text at least one full block long, so empty input is as invalid
  // here as a partial block.
  if (direction == Direction::Decrypt && (input.empty() || input.size() % 16 != 0)) {
    failure.cause = "the cipher text is not a whole number of blocks";
    return std::nullopt;
  }

  EVP_CIPHER_CTX* context = threadContext();
  const auto* keyData = reinterpret_cast<const unsigned char*>(secretKey.bytes.data());
  const auto* ivData = reinterpret_cast<const unsigned char*>(secretIv.bytes.data());
  // Cipher, key, IV and direction are all given anew, so the reused context does not carry on from
  // an earlier call, even one that failed halfway.
  if (!context ||
      EVP_CipherInit_ex2(context, cipher, keyData, ivData, direction == Direction::Encrypt ? 1 : 0, nullptr) != 1) {
    failure.cause = "the cipher could not be set up";
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes on encryption, so one extra block is enough: 5 bytes become 16, and
  // 16 become 32.
  std::string output(input.size() + 16, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int finalWritten = 0;
  // The final step writes directly after the bytes of the update. Encrypting 20 bytes writes 16
  // and then 16 more, so the 36-byte buffer is cut to 32 below.
  bool ok = EVP_CipherUpdate(context, out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                             static_cast<int>(input.size())) == 1 &&
            EVP_CipherFinal_ex(context, out + written, &finalWritten) == 1;
  if (!ok) {
    // A failed decryption may already have written plain text here, so the buffer is wiped before
    // it is released.
    OPENSSL_cleanse(output.data(), output.size());
    failure.cause = direction == Direction::Encrypt ? "encryption failed"
                                                    : "the padding does not check out (wrong key or IV, or damaged text)";
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

std::optional<std::string> encode(std::string_view plainText, std::string_view iv, std::string_view key,
                                  Failure& failure) {
  // Empty text counts as success and stays empty; the key and IV are not looked at, so bad ones go
  // unnoticed here. decode does the same.
  if (plainText.empty()) return std::string();
  auto cipherBytes = crypt(Direction::Encrypt, plainText, iv, key, failure);
  if (!cipherBytes) return std::nullopt;
  return engine::base64Encode(*cipherBytes);
}

std::optional<std::string> decode(std::string_view cipherText, std::string_view iv, std::string_view key,
                                  Failure& failure) {
  if (cipherText.empty()) return std::string();
  auto cipherBytes = engine::base64Decode(cipherText);
  if (!cipherBytes) {
    failure.cause = "the cipher text is not valid Base64";
    return std::nullopt;
  }
  return crypt(Direction::Decrypt, *cipherBytes, iv, key, failure);
}

}  // namespace

// A failure comes back as an empty string without a log entry, just like the result for empty
// text. Callers that must tell the two apart need tryEncode; Decode and tryDecode differ in the
// same way.
std::string AES::Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
  Failure failure{};
  return encode(strCryptoText, iv, key, failure).value_or(std::string());
}

std::string AES::Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
  Failure failure{};
  return decode(strCryptoText, iv, key, failure).value_or(std::string());
}

std::optional<std::string> AES::tryEncode(std::string_view plainText, std::string_view iv, std::string_view key) {
  Failure failure{};
  auto result = encode(plainText, iv, key, failure);
  // Only the cause is logged, not the text, key or IV.
  if (!result) engine::Log::error(std::string("AES encryption failed: ") + failure.cause);
  return result;
}

std::optional<std::string> AES::tryDecode(std::string_view cipherText, std::string_view iv, std::string_view key) {
  Failure failure{};
  auto result = decode(cipherText, iv, key, failure);
  if (!result) engine::Log::error(std::string("AES decryption failed: ") + failure.cause);
  return result;
}

}  // namespace Tamlib
