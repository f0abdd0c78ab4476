/*
 * Tests the Extension helpers that work on plain values and need no runtime: colours, digit
 * grouping, the check for a negative difference, and vectors. The tests call the helpers with
 * literals and share no state. Much of the weight is on the edges, such as numbers at the limits
 * of their type, not-a-number, empty optionals and an empty list.
 */
#include "framework/core/helpers/Extension.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vector3;

TEST(ExtensionColorTest, NumbersBecomeColoursByteForByte) {
  // The bytes are red, green and blue from the top: 80 is 128 / 255 = 0.50196. Alpha is not read
  // from the number and comes out as 1.
  Color color = Extension::Color(0xFF8000);
  EXPECT_FLOAT_EQ(color.r, 1.0f);
  EXPECT_NEAR(color.g, 0.50196f, 1e-5f);
  EXPECT_FLOAT_EQ(color.b, 0.0f);
  EXPECT_FLOAT_EQ(color.a, 1.0f);
  EXPECT_EQ(Extension::Color32(0xFF8000), (engine::Color32{255, 128, 0, 255}));
  // The top byte 7F is dropped and not taken as alpha, which stays 255.
  EXPECT_EQ(Extension::Color32(0x7F123456), (engine::Color32{0x12, 0x34, 0x56, 255}));

  EXPECT_EQ(Extension::A(Color::red(), 0.25f), Color(1.0f, 0.0f, 0.0f, 0.25f));
  EXPECT_EQ(Extension::G(Color::red(), 0.5f), Color(1.0f, 0.5f, 0.0f, 1.0f));
}

TEST(ExtensionColorTest, HsvCarriesAlphaBothWays) {
  HSV hsv = Extension::HSV(Color(0.0f, 0.0f, 1.0f, 0.4f));
  // Pure blue has a hue of 240 degrees, held as a fraction of a turn: 240 / 360 = 2/3.
  EXPECT_NEAR(hsv.h, 2.0f / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(hsv.s, 1.0f);
  EXPECT_FLOAT_EQ(hsv.v, 1.0f);
  EXPECT_FLOAT_EQ(hsv.a, 0.4f);

  Color back = Extension::Color(Extension::V(hsv, 2.0f));
  EXPECT_EQ(back, Color(0.0f, 0.0f, 2.0f, 0.4f));  // not clamped
  EXPECT_EQ(Extension::A(hsv, 1.0f).a, 1.0f);
}

TEST(ExtensionNumberTest, BigIntegerCommasEveryThreeDigitsWhateverTheCulture) {
  struct Case {
    const char* value;
    const char* text;
  };
  // The sign does not count as a digit, so -123 gets no comma and -1234 gets one. The last value
  // is far beyond 64 bits, which is why the cases are built from text.
  const Case cases[] = {{"1234567", "1,234,567"}, {"999", "999"},       {"1000", "1,000"},
                        {"0", "0"},               {"-1234", "-1,234"}, {"-123", "-123"},
                        {"123456789012345678901234567890", "123,456,789,012,345,678,901,234,567,890"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Extension::toComma(BigInteger(c.value)), c.text);
  }
}

TEST(ExtensionNumberTest, DecreaseUnderZeroIsExactWithoutWrapAround) {
  EXPECT_TRUE(Extension::isDecreaseUnderZero(5, 7));
  EXPECT_FALSE(Extension::isDecreaseUnderZero(7, 7));
  EXPECT_FALSE(Extension::isDecreaseUnderZero(9, 7));
  // The wrapped difference would read as positive for these.
  EXPECT_TRUE(Extension::isDecreaseUnderZero(INT_MIN, 1));
  // Here a wrapped difference would be INT_MIN and read as negative, while the true one,
  // 2147483648, is not below zero.
  EXPECT_FALSE(Extension::isDecreaseUnderZero(INT_MAX, -1));
  EXPECT_TRUE(Extension::isDecreaseUnderZero(std::numeric_limits<std::int64_t>::min(), std::int64_t{1}));
  EXPECT_TRUE(Extension::isDecreaseUnderZero(short{-32768}, short{32767}));
  EXPECT_TRUE(Extension::isDecreaseUnderZero(1.5, 2.0));
  // A comparison with NaN is false, and infinity is not less than itself even though their
  // difference would be NaN.
  EXPECT_FALSE(Extension::isDecreaseUnderZero(std::nanf(""), 1.0f));
  EXPECT_FALSE(Extension::isDecreaseUnderZero(INFINITY, INFINITY));
  EXPECT_TRUE(Extension::isDecreaseUnderZero(BigInteger("99999999999999999999"),
                                             BigInteger("100000000000000000000")));
  // An empty optional gives false, unlike the operator< of std::optional, which ranks an empty one
  // below any value.
  EXPECT_FALSE(Extension::isDecreaseUnderZero(std::optional<BigInteger>(),
                                              std::optional<BigInteger>(BigInteger(1))));
  EXPECT_TRUE(Extension::isDecreaseUnderZero(std::optional<BigInteger>(BigInteger(0)),
                                             std::optional<BigInteger>(BigInteger(1))));
}

TEST(ExtensionVectorTest, CoordinatesAndClosestPosition) {
  Vector3 v(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(Extension::Y(v, 9.0f), Vector3(1.0f, 9.0f, 3.0f));
  EXPECT_EQ(Extension::Z(v, [](float z) { return z * 2.0f; }), Vector3(1.0f, 2.0f, 6.0f));

  std::vector<Vector3> positions = {{5.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, -2.0f}};
  // The distances from the origin are 5, 2 and 2; on a tie the earlier entry wins.
  EXPECT_EQ(Extension::GetClosest(Vector3::zero(), positions), Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(Extension::GetClosest({4.0f, 0.0f, 0.0f}, positions), Vector3(5.0f, 0.0f, 0.0f));
  // An empty list gives the zero vector, which a caller cannot tell from a real position at the
  // origin.
  EXPECT_EQ(Extension::GetClosest({1.0f, 1.0f, 1.0f}, {}), Vector3::zero());

  // A local struct with integer x, y and z is enough, so the conversion does not depend on an
  // engine type.
  struct Cell {
    int x, y, z;
  };
  EXPECT_EQ(Extension::ToVector3(Cell{-2, 0, 7}), Vector3(-2.0f, 0.0f, 7.0f));
}

}  // namespace
