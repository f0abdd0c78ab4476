/*
 * Checks base64Encode and base64Decode against fixed pairs, against each other, and on text that
 * must be refused. Decoding returns an optional, so an empty result and a refusal stay distinct.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64, EncodesTheRfcVectorsAndReadsThemBack) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
                        {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(engine::base64Encode(c.bytes), c.text);
    EXPECT_EQ(engine::base64Decode(c.text), std::string(c.bytes)) << c.text;
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(255 - i));
  // 37 leaves remainder 1 on division by 3, so the lengths 0, 37, 74 and so on to 222 go through
  // no padding, two padding signs and one in turn.
  for (std::size_t length = 0; length <= bytes.size(); length += 37) {
    std::string part = bytes.substr(0, length);
    EXPECT_EQ(engine::base64Decode(engine::base64Encode(part)), part) << length;
  }
}

TEST(Base64, RefusesMalformedText) {
  // In "Zh==" the h is 33, binary 100001, whose low four bits fall outside the single byte; g is
  // 32 and leaves them zero.
  const char* texts[] = {
      "Zg",        // not a whole group
      "Zg=",       // short padding
      "Z===",      // too much padding
      "=Zg=",      // padding first
      "Zh==",      // padding bits not zero
      "Zm9=",      // padding bits not zero
      "Zg==Zg==",  // data after padding
      "Zm9v!",     // outside the alphabet
      "Zm-v",      // URL alphabet
      "Zm\xc3\xa9",
  };
  for (const char* text : texts) EXPECT_FALSE(engine::base64Decode(text)) << text;
}

TEST(Base64, SkipsBlanksAndLineBreaks) {
  EXPECT_EQ(engine::base64Decode("Zm9v\r\nYmFy\n"), "foobar");
  EXPECT_EQ(engine::base64Decode(" Zg== \n"), "f");
}

}  // namespace
