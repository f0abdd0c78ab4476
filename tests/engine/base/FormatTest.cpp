#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseName.h"

namespace engine {
namespace {

struct NumberCase {
  FormatArg value;
  const char* format;
  const char* culture;
  const char* expected;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, MatchesTheRuntimesText) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(formatValue(c.value, c.format, Culture::fromName(c.culture)), c.expected)
      << "format \"" << c.format << "\" culture " << c.culture;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    ::testing::Values(
        // Defaults: doubles from 15 significant digits, floats from 7.
        NumberCase{1234.5, "", "", "1234.5"}, NumberCase{0.1 + 0.2, "", "", "0.3"},
        NumberCase{0.1f, "", "", "0.1"}, NumberCase{1.23456789f, "", "", "1.234568"},
        NumberCase{1e15, "", "", "1E+15"}, NumberCase{-42, "", "", "-42"},
        NumberCase{BigInteger("123456789012345678901234567890"), "", "", "123456789012345678901234567890"},
        // Standard formats.
        NumberCase{1234567, "N0", "en-US", "1,234,567"}, NumberCase{1234567.891, "N", "en-US", "1,234,567.89"},
        NumberCase{1234567.891, "N2", "de-DE", "1.234.567,89"}, NumberCase{-1234, "N0", "", "-1,234"},
        NumberCase{0.5, "N0", "", "1"}, NumberCase{2.5, "F0", "", "3"}, NumberCase{-2.5, "F0", "", "-3"},
        NumberCase{-0.001, "F2", "", "0.00"}, NumberCase{3.14159, "F3", "", "3.142"},
        NumberCase{7, "D3", "", "007"}, NumberCase{-7, "D3", "", "-007"}, NumberCase{255, "X", "", "FF"},
        NumberCase{255, "x4", "", "00ff"}, NumberCase{0.256, "P1", "", "25.6 %"},
        NumberCase{BigInteger("9876543210987654321"), "N0", "en-US", "9,876,543,210,987,654,321"},
        NumberCase{12345.678, "E2", "", "1.23E+004"},
        // Custom formats.
        NumberCase{1234567, "#,##0", "en-US", "1,234,567"}, NumberCase{1234567, "#,##0", "fr-FR", "1\xC2\xA0" "234\xC2\xA0" "567"},
        NumberCase{0, "#,##0", "", "0"}, NumberCase{1.5, "0.##", "", "1.5"}, NumberCase{1.0, "0.##", "", "1"},
        NumberCase{1.005, "0.##", "", "1.01"}, NumberCase{1.2345f, "0.##", "de-DE", "1,23"},
        NumberCase{0.5, "0.00", "", "0.50"}, NumberCase{5, "00", "", "05"}, NumberCase{123, "00", "", "123"},
        NumberCase{0.25, "#.##", "", ".25"}, NumberCase{-0.001, "0.##", "", "0"}, NumberCase{-1.5, "0.#", "", "-1.5"},
        NumberCase{1234567, "#,##0,", "", "1,235"}, NumberCase{0.5, "0%", "", "50%"},
        NumberCase{12, "0' pcs'", "", "12 pcs"}, NumberCase{-5, "0;(0)", "", "(5)"}, NumberCase{0, "0;(0);zero", "", "zero"},
        NumberCase{1234, "00-00", "", "12-34"}, NumberCase{true, "", "", "True"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) {
      return testing_support::caseName(info.index, std::string(info.param.format) + " " + info.param.expected);
    });

TEST(CompositeFormat, PlacesArgumentsWithFormatsAndAlignment) {
  CultureScope culture("en-US");
  EXPECT_EQ(format("{0} has {1:N0} gold", "Dock", 1234567), "Dock has 1,234,567 gold");
  EXPECT_EQ(format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
  EXPECT_EQ(format("{{{0}}}", 1), "{1}");
  EXPECT_EQ(format("FisinhSpot_Id_{0}_Angler_{1}", 3, 2), "FisinhSpot_Id_3_Angler_2");
  EXPECT_EQ(format("{0:0.##} s", 1.25f), "1.25 s");
}

TEST(CompositeFormat, RejectsBadFormatsWithTheRuntimesMessages) {
  struct Bad {
    const char* composite;
    const char* message;
  };
  const Bad cases[] = {
      {"{1}", "Index (zero based) must be greater than or equal to zero and less than the size of the argument list."},
      {"{0", "Input string was not in a correct format."},
      {"}", "Input string was not in a correct format."},
      {"{x}", "Input string was not in a correct format."},
      {"{0:D2}", "Input string was not in a correct format."},  // D takes integers only
  };
  for (const Bad& c : cases) {
    try {
      format(c.composite, 1.5);
      ADD_FAILURE() << c.composite << " was accepted";
    } catch (const FormatError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.composite;
    }
  }
}

TEST(CompositeFormat, FollowsTheCurrentCultureUntilTheScopeEnds) {
  {
    CultureScope culture("de-DE");
    EXPECT_EQ(format("{0:N1}", 1234.56), "1.234,6");
  }
  EXPECT_EQ(Culture::current().name, "");
  EXPECT_EQ(format("{0:N1}", 1234.56), "1,234.6");
}

TEST(CompositeFormat, FormatsDatesSpansAndNamedEnums) {
  DateTime date(2024, 3, 9, 7, 5, 3);
  EXPECT_EQ(format("{0:yyyy-MM-dd HH:mm:ss}", date), "2024-03-09 07:05:03");
  EXPECT_EQ(format("{0}", TimeSpan(1, 2, 3, 4)), "1.02:03:04");
  EXPECT_EQ(format("{0:hh\\:mm\\:ss}", TimeSpan(0, 5, 7)), "00:05:07");
  EXPECT_EQ(format("{0}", DateTimeKind::Utc), "Utc");
}

}  // namespace
}  // namespace engine
