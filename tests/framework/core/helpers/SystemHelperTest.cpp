/*
 * Checks how SystemHelper splits text, converts times and lists enum names, using tables of inputs
 * and expected results. The splitting tests cover one delimiter, given as a text or a character,
 * and then a list of delimiters. The enum test supplies its own small enum and name table, which
 * the helper reaches through enumEntries.
 */
#include "framework/core/helpers/SystemHelper.h"

#include <gtest/gtest.h>

namespace {

using Tamlib::SystemHelper;
using Pieces = std::vector<std::string>;

TEST(SystemHelperTest, SplitsAtACharacterOrATextKeepingEmptyPieces) {
  struct Case {
    const char* text;
    const char* delimiter;
    Pieces expected;
  };
  // Matches are taken from the left and do not overlap, and n matches give n + 1 pieces. So
  // "a:::b" splits at the first two colons and leaves ":b", and an empty text still gives one
  // empty piece.
  const Case cases[] = {
      {"a,b,,c", ",", {"a", "b", "", "c"}},
      {"a::b::c", "::", {"a", "b", "c"}},
      {"abc", ",", {"abc"}},
      {"", ",", {""}},
      {",a,", ",", {"", "a", ""}},
      {"a:::b", "::", {"a", ":b"}},
      {"abc", "", {"abc"}},  // an empty delimiter must not loop for ever
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemHelper::fsplit(c.text, std::string_view(c.delimiter)), c.expected)
        << c.text << " at " << c.delimiter;
  }
  EXPECT_EQ(SystemHelper::fsplit("a,b,,c", ','), (Pieces{"a", "b", "", "c"}));
}

TEST(SystemHelperTest, SeveralDelimitersAreTriedInListOrderAtEachStep) {
  std::vector<std::string> delimiters = {";", ","};
  // At the start ";" occurs (later than ","), so it is used first: "a,b" is one piece.
  EXPECT_EQ(SystemHelper::fsplit("a,b;c,d", delimiters), (Pieces{"a,b", "c", "d"}));
  // List order matters when one delimiter contains another: with "-" first, "a--b-c" would give an
  // extra empty piece between "a" and "b".
  EXPECT_EQ(SystemHelper::fsplit("a--b-c", std::vector<std::string>{"--", "-"}),
            (Pieces{"a", "b", "c"}));
  EXPECT_EQ(SystemHelper::fsplit("abc", std::vector<std::string>{}), (Pieces{"abc"}));
  EXPECT_EQ(SystemHelper::fsplit("a,b", std::vector<std::string>{"", ","}), (Pieces{"a", "b"}));
}

TEST(SystemHelperTest, TimeConversionsUseIntegerDivision) {
  struct Case {
    int total, hour, minute, second;
  };
  // Hours do not wrap at 24: 90061 is 25 x 3600 + 61. Division cuts towards zero, so -61 gives
  // minute -1 and second -1.
  const Case cases[] = {{3725, 1, 2, 5}, {0, 0, 0, 0}, {59, 0, 0, 59}, {86399, 23, 59, 59},
                        {90061, 25, 1, 1}, {-61, 0, -1, -1}};
  for (const Case& c : cases) {
    // No case expects -9, so an output that is left unwritten shows up.
    int h = -9, m = -9, s = -9;
    SystemHelper::secondToTime(c.total, h, m, s);
    EXPECT_EQ(h, c.hour) << c.total;
    EXPECT_EQ(m, c.minute) << c.total;
    EXPECT_EQ(s, c.second) << c.total;
  }
  EXPECT_EQ(SystemHelper::hourToSecond(2), 7200);
  EXPECT_EQ(SystemHelper::secondToMinute(119), 1);
  EXPECT_EQ(SystemHelper::secondToMinute(-119), -1);
  EXPECT_EQ(SystemHelper::minuteToHour(180), 3);
  // 12,345,678 ticks / 10,000 is 1,234 whole milliseconds, and / 1,000 gives 1.234, a number of
  // seconds.
  EXPECT_FLOAT_EQ(SystemHelper::tickToMS(12'345'678), 1.234f);  // whole milliseconds only
}

enum class eSample { Second = 2, First = 1, Zero = 0 };
// Listed out of value order on purpose of the test below: the sorted result cannot come from the
// table's own order.
inline constexpr engine::EnumEntry<eSample> eSampleNames[] = {
    {eSample::Second, "Second"}, {eSample::First, "First"}, {eSample::Zero, "Zero"}};
// The unnamed parameter serves to pick the overload for this enum; its value is not used.
constexpr std::span<const engine::EnumEntry<eSample>> enumEntries(eSample) { return eSampleNames; }

TEST(SystemHelperTest, EnumNamesComeInValueOrder) {
  EXPECT_EQ(SystemHelper::enumToStrings<eSample>(), (Pieces{"Zero", "First", "Second"}));
}

}  // namespace
