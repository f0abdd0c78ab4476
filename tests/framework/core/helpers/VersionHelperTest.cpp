/*
 * Checks version comparison and the integer parsing of tryParseInt, each with one table. Versions
 * are compared as numbers part by part, and a beta number decides only between betas of the same
 * version.
 */
#include "framework/core/helpers/VersionHelper.h"

#include <gtest/gtest.h>

#include "framework/core/codec/NumberParsing.h"

namespace {

using Tamlib::VersionHelper;
using Result = VersionHelper::VersionComparisonResult;

TEST(VersionHelperTest, ComparesPartByPartWithBetasBeforeTheirRelease) {
  struct Case {
    const char* a;
    const char* b;
    Result expected;
  };
  // Numeric comparison puts 10 above 9, which comparing text would not. Missing parts count as 0,
  // making "1.2" equal to "1.2.0", and so do parts that are not numbers, such as the "a" in "1.a".
  const Case cases[] = {
      {"1.2.10", "1.2.9", Result::Greater},
      {"1.2.9", "1.2.10", Result::Lesser},
      {"1.2", "1.2.0", Result::Equal},
      {"1.2.0.1", "1.2", Result::Greater},
      {"1.3.0-beta2", "1.3.0", Result::Lesser},
      {"1.3.0", "1.3.0-beta2", Result::Greater},
      {"1.3.0-beta2", "1.3.0-beta10", Result::Lesser},
      {"1.3.0-beta10", "1.3.0-beta2", Result::Greater},
      {"1.3.0-betax", "1.3.0-beta0", Result::Equal},  // an unparsable beta number counts as 0
      {"1.4.0-beta1", "1.3.9", Result::Greater},      // betas of different versions
      {"1.a", "1.0", Result::Equal},
      {"", "0", Result::Equal},
      {"2", "10", Result::Lesser},
      {"1.0.0", "1.0.0", Result::Equal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersionHelper::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(NumberParsingTest, ReadsIntegersAsTheFrameworkDoes) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // An empty optional marks text that must be rejected. Spaces around the number are allowed but
  // not inside it, one sign is the limit, and 2147483648, one past the largest int, gives nothing
  // instead of wrapping.
  const Case cases[] = {
      {"29", 29},      {" 26 ", 26},  {"-7", -7},          {"+8", 8},
      {"", {}},        {"+", {}},     {"+-1", {}},         {"1a", {}},
      {"2147483647", 2147483647},     {"2147483648", {}},  {"1 2", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tamlib::tryParseInt(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
