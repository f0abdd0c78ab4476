#include "framework/core/maths/BigIntHelper.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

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

// The amount's own text read from its leading digits must match the text made from its whole
// decimal text: every length from 1 to 2,200 digits (beyond ZZ too), random digits, the
// amounts either side of each power of ten and of two (where the digit count estimated from
// the bit size is corrected), and their negatives.
TEST(BigIntHelper, LeadingDigitsGiveTheWholeTextsUnitText) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> digit(0, 9);
  std::vector<BigInteger> values;
  for (int length = 1; length <= 2200; ++length) {
    std::string text(1, static_cast<char>('1' + digit(random) % 9));
    while (static_cast<int>(text.size()) < length) text.push_back(static_cast<char>('0' + digit(random)));
    values.emplace_back(text);
    values.emplace_back(power(length - 1));
    BigInteger below = values.back() - 1;
    values.push_back(below);
  }
  for (unsigned long bits = 1; bits <= 7400; ++bits) {
    BigInteger power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, bits);
    BigInteger below = power - 1;
    values.push_back(below);
    values.push_back(power);
  }
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) {
    BigInteger negative = -values[i];
    values.push_back(negative);
  }
  for (const BigInteger& value : values) {
    const std::string digits = value.get_str();
    EXPECT_EQ(BigIntHelper::valueToUnit(value), BigIntHelper::convertValueToUnit(digits))
        << digits.size() << " characters, starting " << digits.substr(0, 12);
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
  // Unit texts work the name out instead of looking it up: every unit must still read as
  // the list names it.
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(BigIntHelper::valueToUnit(power(3 * static_cast<int>(i) + 3)), "1 " + units[i]) << i;
  }
}

}  // namespace
