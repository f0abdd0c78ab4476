/*
 * Checks that parseBigInteger takes digits with an optional leading minus, keeps thirty digits
 * exactly, and gives no value for blanks, separators, exponents, prefixes or a plus sign.
 */
#include "engine/base/BigInteger.h"

#include <gtest/gtest.h>

namespace {

TEST(BigIntegerTest, ParsesOnlyPlainDecimalDigits) {
  struct Case { const char* text; const char* expected; };
  for (const Case& c : {Case{"0", "0"}, Case{"-12", "-12"},
                        Case{"123456789012345678901234567890", "123456789012345678901234567890"}}) {
    auto value = engine::parseBigInteger(c.text);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(engine::toString(*value), c.expected);
  }
  for (const char* bad : {"", "-", " 7", "7 ", "1,000", "1e3", "0x10", "+5"}) {
    EXPECT_FALSE(engine::parseBigInteger(bad)) << bad;
  }
}

}  // namespace
