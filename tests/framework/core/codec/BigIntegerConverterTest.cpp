/*
 * Checks that big integers are written to JSON as decimal strings, with no value written as "0",
 * and read back only from strings.
 */
#include "framework/core/codec/BigIntegerConverter.h"

#include <gtest/gtest.h>

namespace {

using TamlibConverters::BigIntegerConverter;
using engine::json::Value;

TEST(BigIntegerConverter, WritesDecimalStrings) {
  EXPECT_EQ(BigIntegerConverter::WriteJson(std::nullopt), Value("0"));
  EXPECT_EQ(BigIntegerConverter::WriteJson(BigInteger(0)), Value("0"));
  EXPECT_EQ(BigIntegerConverter::WriteJson(BigInteger(-12)), Value("-12"));
  // Too large for 64 bits, hence given as text.
  EXPECT_EQ(BigIntegerConverter::WriteJson(BigInteger("100000000000000000000000")), Value("100000000000000000000000"));
}

TEST(BigIntegerConverter, ReadsDigitStringsOnly) {
  EXPECT_EQ(BigIntegerConverter::ReadJson(Value(" 42 ")), 42);
  EXPECT_EQ(BigIntegerConverter::ReadJson(Value("-7")), -7);
  EXPECT_EQ(BigIntegerConverter::ReadJson(Value("007")), 7);
  // Even the JSON number 42 is refused; outer spaces, a minus and leading zeros pass, but a plus
  // or inner space does not.
  for (const Value& bad : {Value(42), Value(nullptr), Value(true), Value("4 2"), Value("+4"), Value("0x10"),
                           Value("1e3"), Value("-"), Value(" ")}) {
    EXPECT_THROW(BigIntegerConverter::ReadJson(bad), engine::json::ReadError) << bad.dump();
  }
}

}  // namespace
