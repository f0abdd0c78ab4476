/*
 * Checks AES text encryption in which key, IV and cipher text are all Base64 strings. Encode and
 * Decode answer a failure with empty text and no log entry, while tryEncode and tryDecode return
 * no value and log one error naming the cause. Fixed cipher texts pin the output, and round trips
 * cover three key sizes.
 */
#include "framework/core/codec/AES.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using Tamlib::AES;

// Key 00 01 .. 0f and IV f0 e0 .. 00.
constexpr const char* kKey128 = "AAECAwQFBgcICQoLDA0ODw==";
// 44 Base64 characters with one padding sign hold 32 bytes, the AES-256 key size.
constexpr const char* kKey256 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr const char* kIv = "8ODQwLCgkIBwYFBAMCAQAA==";

TEST(AES, MatchesKnownCipherTexts) {
  EXPECT_EQ(AES::Encode("Harbour gold: 1234", kIv, kKey128), "8U86j9YAi6QPuFsHheBwbvDe3D1T5JgSCG3fIzsbW5I=");
  EXPECT_EQ(AES::Encode("caf\xc3\xa9", kIv, kKey256), "Ju4zn8P3tVGxSp12URWWIg==");
  EXPECT_EQ(AES::Decode("Ju4zn8P3tVGxSp12URWWIg==", kIv, kKey256), "caf\xc3\xa9");
}

TEST(AES, RoundTripsAndPadsToWholeBlocks) {
  // Padding adds at least one byte, so 15 bytes fill one 16-byte block (24 characters) but 16 need
  // two (44). 1000 bytes grow to 1008, which is 1344 characters.
  struct Case {
    std::string text;
    std::size_t base64Length;
  };
  const Case cases[] = {
      {"a", 24},
      {std::string(15, 'x'), 24},
      {std::string(16, 'x'), 44},
      {"\xed\x95\x9c\xea\xb8\x80 \xf0\x9f\x90\x9f \xc3\xa4", 24},  // multi-byte UTF-8, 14 bytes
      {std::string(1000, 'q'), 1344},
  };
  // The middle key has 32 characters and no padding sign, so 24 bytes; together the keys cover all
  // AES key sizes.
  const char* keys[] = {kKey128, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX", kKey256};
  for (const char* key : keys) {
    for (const Case& c : cases) {
      std::string cipher = AES::Encode(c.text, kIv, key);
      EXPECT_EQ(cipher.size(), c.base64Length) << key;
      EXPECT_EQ(AES::Encode(c.text, kIv, key), cipher) << "same text, key and IV give the same cipher text";
      EXPECT_EQ(AES::Decode(cipher, kIv, key), c.text) << key;
    }
  }
}

TEST(AES, EmptyTextNeedsNoKey) {
  EXPECT_EQ(AES::Encode("", "", ""), "");
  EXPECT_EQ(AES::Decode("", "not base64", "!"), "");
  // A present but empty string means success here, unlike the missing value that marks a failure.
  EXPECT_EQ(AES::tryEncode("", "", ""), std::string());
  EXPECT_EQ(AES::tryDecode("", "", ""), std::string());
}

TEST(AES, FailuresGiveEmptyTextSilentlyOrNoneWithACause) {
  std::string cipher = AES::Encode("secret", kIv, kKey128);
  struct Case {
    const char* what;
    std::string text;
    bool decode;
    const char* iv;
    const char* key;
    const char* cause;
  };
  // The wrong key has a valid length, so it shows up only when the decrypted padding does not fit.
  const Case cases[] = {
      {"key not Base64", "secret", false, kIv, "*not*", "key is not valid Base64"},
      {"10-byte key", "secret", false, kIv, "AAECAwQFBgcICQ==", "key is not 16, 24 or 32 bytes"},
      {"8-byte IV", "secret", false, "AAECAwQFBgc=", kKey128, "IV is not 16 bytes"},
      {"missing IV", "secret", false, "", kKey128, "IV is not 16 bytes"},
      {"missing key", cipher, true, kIv, "", "key is not 16, 24 or 32 bytes"},
      {"wrong key", cipher, true, kIv, kKey256, "padding"},
      {"cipher not Base64", "%%%%", true, kIv, kKey128, "cipher text is not valid Base64"},
      {"partial block", "AAECAwQFBgc=", true, kIv, kKey128, "whole number of blocks"},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so the count of one error cannot include earlier rows.
    engine::LogCapture log;
    std::string quiet = c.decode ? AES::Decode(c.text, c.iv, c.key) : AES::Encode(c.text, c.iv, c.key);
    EXPECT_EQ(quiet, "") << c.what;
    EXPECT_TRUE(log.entries().empty()) << c.what << ": " << log.text();

    auto reported = c.decode ? AES::tryDecode(c.text, c.iv, c.key) : AES::tryEncode(c.text, c.iv, c.key);
    EXPECT_FALSE(reported) << c.what;
    EXPECT_EQ(log.count(engine::LogType::Error, c.cause), 1u) << c.what << ": " << log.text();
    // Searching for an empty string always succeeds at position 0, so a missing key or IV is
    // replaced by a character the log should not contain.
    EXPECT_EQ(log.text().find(c.key[0] ? c.key : "\x01"), std::string::npos) << "key material in the log";
    EXPECT_EQ(log.text().find(c.iv[0] ? c.iv : "\x01"), std::string::npos) << "IV in the log";
  }
}

TEST(AES, TheReportingFormsAgreeWithThePlainOnesOnSuccess) {
  auto cipher = AES::tryEncode("gold 100", kIv, kKey128);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(*cipher, AES::Encode("gold 100", kIv, kKey128));
  EXPECT_EQ(AES::tryDecode(*cipher, kIv, kKey128), "gold 100");
}

}  // namespace
