#include "framework/core/maths/BigIntHelper.h"

#include <gtest/gtest.h>

namespace {

std::string power(int exponent) { return "1" + std::string(exponent, '0'); }

TEST(BigIntHelper, UnitTextsAcrossUnitBoundaries) {
  struct Case {
    std::string digits;
    const char* text;
  };
  const Case cases[] = {
      {"0", "0"},
      {"7", "7"},
      {"999", "999"},
      {"1000", "1 A"},
      {"1009", "1 A"},
      {"1010", "1.01 A"},
      {"1500", "1.5 A"},
      {"1234", "1.23 A"},
      {"9999", "9.99 A"},  // cut, never rounded
      {"12345", "12.34 A"},
      {"123456", "123.45 A"},
      {"999999", "999.99 A"},
      {"1000000", "1 B"},
      {"1234567", "1.23 B"},
      {"999999999", "999.99 B"},
      {"1000000000", "1 C"},
      {power(78), "1 Z"},
      {"999" + std::string(78, '9'), "999.99 Z"},
      {power(81), "1 AA"},
      {"25" + std::string(81, '0'), "25 AA"},
      {power(84), "1 AB"},
      {power(156), "1 AZ"},
      {power(159), "1 BA"},
      {power(2106), "1 ZZ"},
      {"999" + std::string(2106, '9'), "999.99 ZZ"},
      // Beyond the last unit the leading digits grow instead of wrapping round.
      {power(2109), "1000 ZZ"},
      {"123456" + std::string(2106, '0'), "123456 ZZ"},
      {"-1234", "-1.23 A"},
      {"-5", "-5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BigIntHelper::valueToUnit(c.digits), c.text) << c.digits.size() << " digits";
    EXPECT_EQ(BigIntHelper::valueToUnit(BigInteger(c.digits)), c.text) << c.digits.size() << " digits";
  }
}

TEST(BigIntHelper, UnitNamesRunFromAToZZ) {
  auto units = BigIntHelper::units();
  ASSERT_EQ(units.size(), 702u);
  EXPECT_EQ(units[0], "A");
  EXPECT_EQ(units[25], "Z");
  EXPECT_EQ(units[26], "AA");
  EXPECT_EQ(units[51], "AZ");
  EXPECT_EQ(units[52], "BA");
  EXPECT_EQ(units[701], "ZZ");
  BigIntHelper::UnitNames sequence = BigIntHelper::generate();
  for (int i = 0; i < 702; ++i) sequence.next();
  EXPECT_EQ(sequence.next(), "AAA");
}

}  // namespace
