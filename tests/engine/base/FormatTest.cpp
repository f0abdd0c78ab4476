/*
 * Checks number, date, span and enum formatting against fixed texts, and default float and double
 * output against an independent calculation. The first part feeds a table through formatValue with
 * an explicit culture; the rest goes through format, which parses placeholders and follows the
 * current culture. For random values, roundedOnce works out the expected text with exact
 * rationals, so an error in the formatter's own arithmetic cannot repeat itself in the
 * expectation. CultureScope sets the current culture for a block and puts the former one back.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

namespace engine {
namespace {

// One row of the table. The value is a FormatArg, so it keeps its own type: the same -1 prints as
// eight or sixteen hexadecimal digits depending on its width.
struct NumberCase {
  const char* name;
  FormatArg value;
  const char* format;
  const char* culture;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes; it must stay in the namespace of NumberCase.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, MatchesTheRuntimesText) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(formatValue(c.value, c.format, Culture::fromName(c.culture)), c.expected)
      << "format \"" << c.format << "\" culture " << c.culture;
}

// The lambda at the end turns each row's name into a test name, so names must be unique and made
// of letters, digits and underscores. Some rows by their numbers: 0.1 + 0.2 shows 0.3 because
// fifteen digits hide the binary error; 1e15 has sixteen integer digits and so takes the exponent
// form; the trailing comma in "#,##0," divides by a thousand, so 1234567 becomes 1234.567 and
// prints as 1,235; "00E0" keeps two digits before the exponent, so 1234 becomes 12E2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    ::testing::Values(
        // Defaults: doubles from 15 significant digits, floats from 7.
        NumberCase{"DoubleDefault", 1234.5, "", "", "1234.5"}, NumberCase{"DoubleSumDefault", 0.1 + 0.2, "", "", "0.3"},
        NumberCase{"FloatDefault", 0.1f, "", "", "0.1"}, NumberCase{"FloatSevenDigits", 1.23456789f, "", "", "1.234568"},
        NumberCase{"DoubleExponent", 1e15, "", "", "1E+15"}, NumberCase{"IntDefault", -42, "", "", "-42"},
        NumberCase{"BigDefault", BigInteger("123456789012345678901234567890"), "", "", "123456789012345678901234567890"},
        // Standard formats.
        NumberCase{"N0Int", 1234567, "N0", "en-US", "1,234,567"}, NumberCase{"NDouble", 1234567.891, "N", "en-US", "1,234,567.89"},
        NumberCase{"N2German", 1234567.891, "N2", "de-DE", "1.234.567,89"}, NumberCase{"N0Negative", -1234, "N0", "", "-1,234"},
        NumberCase{"N0Half", 0.5, "N0", "", "1"}, NumberCase{"F0Half", 2.5, "F0", "", "3"}, NumberCase{"F0NegativeHalf", -2.5, "F0", "", "-3"},
        NumberCase{"F2NegativeToZero", -0.001, "F2", "", "0.00"}, NumberCase{"F3", 3.14159, "F3", "", "3.142"},
        NumberCase{"D3", 7, "D3", "", "007"}, NumberCase{"D3Negative", -7, "D3", "", "-007"}, NumberCase{"X", 255, "X", "", "FF"},
        NumberCase{"x4", 255, "x4", "", "00ff"}, NumberCase{"P1", 0.256, "P1", "", "25.6 %"},
        NumberCase{"N0Big", BigInteger("9876543210987654321"), "N0", "en-US", "9,876,543,210,987,654,321"},
        NumberCase{"E2", 12345.678, "E2", "", "1.23E+004"},
        // Custom formats.
        NumberCase{"GroupedEnglish", 1234567, "#,##0", "en-US", "1,234,567"},
        NumberCase{"GroupedFrench", 1234567, "#,##0", "fr-FR", "1\xC2\xA0" "234\xC2\xA0" "567"},
        NumberCase{"GroupedZero", 0, "#,##0", "", "0"}, NumberCase{"OptionalDecimals", 1.5, "0.##", "", "1.5"},
        NumberCase{"OptionalDecimalsWhole", 1.0, "0.##", "", "1"}, NumberCase{"OptionalDecimalsRoundUp", 1.005, "0.##", "", "1.01"},
        NumberCase{"OptionalDecimalsGerman", 1.2345f, "0.##", "de-DE", "1,23"}, NumberCase{"FixedDecimals", 0.5, "0.00", "", "0.50"},
        NumberCase{"TwoDigits", 5, "00", "", "05"}, NumberCase{"TwoDigitsWider", 123, "00", "", "123"},
        NumberCase{"NoIntegerDigit", 0.25, "#.##", "", ".25"}, NumberCase{"NegativeToZero", -0.001, "0.##", "", "0"},
        NumberCase{"NegativeOneDecimal", -1.5, "0.#", "", "-1.5"}, NumberCase{"ThousandsScale", 1234567, "#,##0,", "", "1,235"},
        NumberCase{"Percent", 0.5, "0%", "", "50%"}, NumberCase{"QuotedText", 12, "0' pcs'", "", "12 pcs"},
        NumberCase{"NegativeSection", -5, "0;(0)", "", "(5)"}, NumberCase{"ZeroSection", 0, "0;(0);zero", "", "zero"},
        NumberCase{"LiteralDash", 1234, "00-00", "", "12-34"}, NumberCase{"Bool", true, "", "", "True"},
        // A float or double is rounded once from its exact binary value (68.61954498... is
        // 68.61954, not 68.6195450 rounded again); ties go away from zero.
        NumberCase{"FloatBelowHalf", std::bit_cast<float>(0x42893d35u), "", "", "68.61954"},
        NumberCase{"FloatBelowHalfLarge", std::bit_cast<float>(0x443e6f6fu), "", "", "761.7411"},
        NumberCase{"FloatBelowHalfNegative", std::bit_cast<float>(0xbf260f84u), "", "", "-0.6486742"},
        NumberCase{"FloatBelowHalfTiny", std::bit_cast<float>(0x89e34487u), "", "", "-5.47127E-33"},
        NumberCase{"FloatJustAboveHalf", std::bit_cast<float>(0x300fb689u), "", "", "5.22825E-10"},
        NumberCase{"FloatJustBelowHalf", std::bit_cast<float>(0x36afc14fu), "", "", "5.23791E-06"},
        NumberCase{"FloatBelowHalfNines", std::bit_cast<float>(0x31229e99u), "", "", "2.366425E-09"},
        NumberCase{"FloatTie", 1234567.5f, "", "", "1234568"},
        NumberCase{"FloatBelowHalfN", std::bit_cast<float>(0x51c2bd10u), "N", "", "104,549,400,000.00"},
        NumberCase{"FloatBelowHalfN2", std::bit_cast<float>(0x436e1adeu), "N", "", "238.10"},
        NumberCase{"FloatBelowHalfCustom", std::bit_cast<float>(0xbf4d70a3u), "0.###", "", "-0.802"},
        NumberCase{"DoubleBelowHalf", std::bit_cast<double>(0x4085fa86bfb4e70aull), "", "", "703.315795338917"},
        NumberCase{"DoubleTie", 2366977271935615.0, "", "", "2.36697727193562E+15"},
        // General switches to the exponent form below 1E-04.
        NumberCase{"GeneralTenThousandth", 0.0001, "", "", "0.0001"}, NumberCase{"GeneralHundredThousandth", 1e-5, "", "", "1E-05"},
        NumberCase{"GeneralFiveE5", 5e-05, "", "", "5E-05"}, NumberCase{"GeneralJustBelowE4", 0.00009999, "", "", "9.999E-05"},
        NumberCase{"GeneralFloatE5", 2.5e-5f, "", "", "2.5E-05"},
        // "G<n>" rounds the float's or double's own digits again.
        NumberCase{"G3Float", 99.95f, "G3", "", "100"}, NumberCase{"G3FloatTie", 211.49997f, "G3", "", "212"},
        NumberCase{"G3Double", 99.95, "G3", "", "100"}, NumberCase{"G3Small", 0.00012345, "G3", "", "0.000123"},
        // Hexadecimal in the width of the integer's own type.
        NumberCase{"XInt32", -1, "X", "", "FFFFFFFF"}, NumberCase{"XInt64", std::int64_t{-1}, "X", "", "FFFFFFFFFFFFFFFF"},
        NumberCase{"XInt16", std::int16_t{-2}, "x", "", "fffe"}, NumberCase{"XInt8", std::int8_t{-1}, "X", "", "FF"},
        NumberCase{"XUnsigned", 4294967295u, "X", "", "FFFFFFFF"},
        // A value that rounds to zero is written as zero, by the zero section or else the first.
        NumberCase{"RoundsToZeroFirstSection", -0.001, "0;(0)", "", "0"},
        NumberCase{"RoundsToZeroOtherDecimals", -0.001, "0.00;(0)", "", "0.00"},
        NumberCase{"RoundsToZeroZeroSection", -0.001, "0.0;(0.0);zero", "", "zero"},
        NumberCase{"NegativeRoundsAway", -0.6, "0;(0)", "", "(1)"},
        NumberCase{"PositiveRoundsToZero", 0.001, "0;(0);zero", "", "zero"},
        // Exponent forms in custom formats.
        NumberCase{"ExponentOneDigit", 5, "0E0", "", "5E0"}, NumberCase{"ExponentPlus", 1234, "0.0e+00", "", "1.2e+03"},
        NumberCase{"ExponentNegative", 0.00012345, "0.###E+0", "", "1.235E-4"}, NumberCase{"ExponentTwoIntegerDigits", 1234, "00E0", "", "12E2"},
        NumberCase{"ExponentMinusSignOnly", 1234, "0E-0", "", "1E3"}, NumberCase{"ExponentMinusSmall", 0.05, "0E-00", "", "5E-02"},
        NumberCase{"ExponentOfZero", 0, "0.0E+00", "", "0.0E+00"}, NumberCase{"ExponentNegativeValue", -1234, "0.0E0", "", "-1.2E3"},
        NumberCase{"ExponentGerman", 1234.5, "0.00e0", "de-DE", "1,23e3"}, NumberCase{"ExponentFloat", 123456.7f, "0.###E+00", "", "1.235E+05"},
        NumberCase{"ExponentLoneLetter", 5, "0E", "", "5E"}, NumberCase{"ExponentQuoted", 5, "0'E0'", "", "5E0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompositeFormat, PlacesArgumentsWithFormatsAndAlignment) {
  // Pins the culture, because the N0 case depends on its group separator.
  CultureScope culture("en-US");
  EXPECT_EQ(format("{0} has {1:N0} gold", "Dock", 1234567), "Dock has 1,234,567 gold");
  EXPECT_EQ(format("{1}{0}{1}", "a", "b"), "bab");
  // A positive width pads on the left and a negative one on the right, both up to five characters.
  EXPECT_EQ(format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
  // Reads as an escaped brace, the placeholder {0} and another escaped brace.
  EXPECT_EQ(format("{{{0}}}", 1), "{1}");
  EXPECT_EQ(format("FisinhSpot_Id_{0}_Angler_{1}", 3, 2), "FisinhSpot_Id_3_Angler_2");
  EXPECT_EQ(format("{0:0.##} s", 1.25f), "1.25 s");
  // "0." has a point with no digit places after it, so no decimals and no point are written.
  EXPECT_EQ(format("{0:0.0} ms ({1:0.} fps)", 16.666666f, 60.000004f), "16.7 ms (60 fps)");
  EXPECT_EQ(format("{0:D2}:{1:D2}", 5, 7), "05:07");
  EXPECT_EQ(format("{0:0.###}", 12.5f), "12.5");
}

TEST(CompositeFormat, AlignsByCharactersNotBytes) {
  // The three bytes are one character, so a width of 4 adds three spaces; counting bytes would add
  // only one.
  EXPECT_EQ(format("[{0,4}][{0,-4}]", "\xEA\xB0\x80"), "[   \xEA\xB0\x80][\xEA\xB0\x80   ]");  // 가
  // Three characters in a width of 2: text that is too long is kept whole and not cut.
  EXPECT_EQ(format("[{0,2}]", "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4"), "[\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4]");
  // 1000 is the largest width accepted in either direction; the next test has 1001 refused.
  EXPECT_EQ(format("{0,1000}", 1).size(), 1000u);
  EXPECT_EQ(format("{0,-1000}", 1).size(), 1000u);
}

TEST(CompositeFormat, RejectsBadFormatsWithTheRuntimesMessages) {
  struct Bad {
    const char* composite;
    const char* message;
  };
  // Only an index past the arguments has a message of its own; the other rows share one. In "{{0}"
  // the first two braces are an escaped brace, which leaves the closing one without a partner.
  const Bad cases[] = {
      {"{1}", "Index (zero based) must be greater than or equal to zero and less than the size of the argument list."},
      {"{0", "Input string was not in a correct format."},
      {"}", "Input string was not in a correct format."},
      {"{x}", "Input string was not in a correct format."},
      {"{0:D2}", "Input string was not in a correct format."},  // D takes integers only
      // Widths beyond 1,000 and placeholders that do not parse.
      {"{0,2147483647}", "Input string was not in a correct format."},
      {"{0,-2147483648}", "Input string was not in a correct format."},
      {"{0,1001}", "Input string was not in a correct format."},
      {"{0,-1001}", "Input string was not in a correct format."},
      {"{0,99999999999}", "Input string was not in a correct format."},
      {"{0,+5}", "Input string was not in a correct format."},
      {"{0,}", "Input string was not in a correct format."},
      {"{0,5", "Input string was not in a correct format."},
      {"{99999999999999999999999}", "Input string was not in a correct format."},
      {"{ 0}", "Input string was not in a correct format."},
      {"{0:{}", "Input string was not in a correct format."},
      {"{0{1}", "Input string was not in a correct format."},
      {"{0:0", "Input string was not in a correct format."},
      {"{{0}", "Input string was not in a correct format."},
      {"{0:0;1;2;3}", "Input string was not in a correct format."},
  };
  for (const Bad& c : cases) {
    try {
      // The single argument is a double, which is why the well-formed "{0:D2}" fails and why index
      // 1 is out of range.
      format(c.composite, 1.5);
      ADD_FAILURE() << c.composite << " was accepted";
    } catch (const FormatError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.composite;
    }
  }
}

// The exact value of a finite, non-zero double rounded once to `digits` significant digits,
// halves away from zero, in the general format's layout: worked out with exact rationals,
// apart from the formatter's own arithmetic.
std::string roundedOnce(double value, int digits) {
  int binaryExponent = 0;
  // frexp gives a fraction from 0.5 up to but not including 1. A double has 53 significant bits,
  // so the fraction times 2^53 is a whole number and enters the integer without loss.
  double fraction = std::frexp(std::fabs(value), &binaryExponent);
  mpz_class mantissa;
  mpz_set_d(mantissa.get_mpz_t(), std::ldexp(fraction, 53));
  mpq_class exact(mantissa);
  // The value is now mantissa * 2^shift. The GMP calls take an unsigned count, so a negative shift
  // becomes a division by its opposite.
  int shift = binaryExponent - 53;
  if (shift >= 0) {
    mpq_mul_2exp(exact.get_mpq_t(), exact.get_mpq_t(), shift);
  } else {
    mpq_div_2exp(exact.get_mpq_t(), exact.get_mpq_t(), -shift);
  }
  // Ten to the power n as an exact rational; a negative n gives 1 over the positive power, so -2
  // gives 1/100.
  auto power = [](int n) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
    return n < 0 ? mpq_class(mpz_class(1), ten) : mpq_class(ten);
  };
  // log10 is itself rounded and can be off by one near a power of ten. The two loops correct it
  // until 10^exponent <= exact < 10^(exponent + 1) holds, which the scaling below relies on.
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  while (exact < power(exponent)) --exponent;
  while (exact >= power(exponent + 1)) ++exponent;
  // Moves the wanted digits in front of the point: 1234.5678 with seven digits has exponent 3 and
  // is multiplied by 1000, giving 1234567.8.
  mpq_class scaled = exact / power(exponent - digits + 1);
  // Adding a half and rounding down, in whole numbers: floor((2n + d) / 2d). For 5/2 that is
  // floor(12 / 4) = 3. The sign was taken off above, so halves go away from zero.
  mpz_class twice = 2 * scaled.get_num() + scaled.get_den();
  mpz_class kept;
  mpz_fdiv_q(kept.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * scaled.get_den()).get_mpz_t());
  // Rounding can carry into one more digit, as 9999999.6 does to 10000000. Dropping a zero and
  // raising the exponent restores the digit count.
  if (kept == power(digits).get_num()) {
    kept /= 10;
    ++exponent;
  }
  // The leading digit is not zero, so stripping zeros leaves at least one character.
  std::string text = kept.get_str();
  while (text.back() == '0') text.pop_back();
  std::string out = value < 0 ? "-" : "";
  // Exponent form starts below 1E-04 and at values with more integer digits than the precision:
  // with fifteen digits, 1e14 is still written out and 1e15 is not.
  if (exponent < -4 || exponent >= digits) {
    out += text.substr(0, 1);
    if (text.size() > 1) out += "." + text.substr(1);
    char suffix[16];
    // The exponent has a sign and at least two digits, as in 1E-05.
    std::snprintf(suffix, sizeof suffix, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return out + suffix;
  }
  // 0.0001 has exponent -4, so three zeros go between the point and the digits.
  if (exponent < 0) return out + "0." + std::string(-exponent - 1, '0') + text;
  // No decimals are left: 1200 is held as "12" with exponent 3 and gets its two zeros back.
  if (static_cast<int>(text.size()) <= exponent + 1) return out + text + std::string(exponent + 1 - text.size(), '0');
  return out + text.substr(0, exponent + 1) + "." + text.substr(exponent + 1);
}

TEST(CompositeFormat, FloatsAndDoublesAreTheirExactValueRoundedOnce) {
  // A fixed seed gives the same values on each run, so a reported failure can be repeated.
  std::mt19937_64 random(20240501);
  int failures = 0;
  auto check = [&failures](const FormatArg& arg, double value, int digits) {
    // Passes the argument as a span of one, since it is already a FormatArg.
    std::string got = format("{0}", std::span<const FormatArg>(&arg, 1));
    std::string want = roundedOnce(value, digits);
    // Counts all mismatches but prints only the first ten. The hexadecimal form shows the exact
    // bits of the value.
    if (got != want && ++failures <= 10) ADD_FAILURE() << std::hexfloat << value << ": " << got << " != " << want;
  };
  auto checkFloat = [&check](float value) {
    // roundedOnce takes a logarithm and so cannot work on zero, infinity or NaN, which random bit
    // patterns do produce. Widening the float to double is exact, so only the digit count differs
    // between the two checks.
    if (std::isfinite(value) && value != 0.0f) check(FormatArg(value), value, 7);
  };
  auto checkDouble = [&check](double value) {
    if (std::isfinite(value) && value != 0.0) check(FormatArg(value), value, 15);
  };
  for (int i = 0; i < 10000; ++i) {
    // Any bit pattern, values of a game's size, and ties: floats of eight digits ending in 5
    // and doubles of sixteen.
    checkFloat(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    checkDouble(std::bit_cast<double>(random()));
    checkFloat(std::uniform_real_distribution<float>(0.0f, 10000.0f)(random));
    checkDouble(std::uniform_real_distribution<double>(-10000.0, 10000.0)(random));
    // Below 8,388,608 (2^23) a float can hold the added half and the value is a true tie at seven
    // digits; above that the sum rounds to a whole number.
    checkFloat(static_cast<float>(std::uniform_int_distribution<int>(1'000'000, 9'999'999)(random)) + 0.5f);
    // The largest value, 8,999,999,999,999,995, lies below 2^53, so the sixteen digits ending in 5
    // are held exactly and are ties at fifteen.
    checkDouble(static_cast<double>(std::uniform_int_distribution<std::int64_t>(100'000'000'000'000, 899'999'999'999'999)(random) * 10 + 5));
  }
  EXPECT_EQ(failures, 0);
}

TEST(CompositeFormat, FollowsTheCurrentCultureUntilTheScopeEnds) {
  {
    CultureScope culture("de-DE");
    EXPECT_EQ(format("{0:N1}", 1234.56), "1.234,6");
  }
  // The scope's destructor has run, so the culture that was current before it is back.
  EXPECT_EQ(Culture::current().name, "");
  EXPECT_EQ(format("{0:N1}", 1234.56), "1,234.6");
}

TEST(CompositeFormat, FormatsDatesSpansAndNamedEnums) {
  DateTime date(2024, 3, 9, 7, 5, 3);
  EXPECT_EQ(format("{0:yyyy-MM-dd HH:mm:ss}", date), "2024-03-09 07:05:03");
  // With no format a span is written as days, a point, then hours, minutes and seconds.
  EXPECT_EQ(format("{0}", TimeSpan(1, 2, 3, 4)), "1.02:03:04");
  EXPECT_EQ(format("{0:hh\\:mm\\:ss}", TimeSpan(0, 5, 7)), "00:05:07");
  EXPECT_EQ(format("{0}", DateTimeKind::Utc), "Utc");
}

}  // namespace
}  // namespace engine
