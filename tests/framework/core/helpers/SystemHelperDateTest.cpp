/*
 * Checks the date, culture, network, text and random helpers of SystemHelper and Extension against
 * fixed inputs. Tests that need the time run in a fixture that replaces the clock and the local
 * offset before the test body and takes both away afterwards. The week table passes its dates in
 * directly, while the culture, network and random tests first set the engine state they read. That
 * state is reached through static calls and scope objects, so a test has to set what it relies on
 * before it calls a helper.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/helpers/Extension.h"
#include "framework/core/helpers/SystemHelper.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using Tamlib::SystemHelper;

// Pins the device clock at 2024-03-15 12:00:00 local time (UTC+9) for the test.
class PinnedClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DateTime::setTestLocalOffset(engine::TimeSpan::fromHours(9));
    // The clock hands out a UTC instant, 03:00, and the nine-hour offset turns it into local noon.
    // Both overrides are needed: without the offset the expected times below would not match.
    engine::DateTime::setTestClock([] { return DateTime(2024, 3, 15, 3, 0, 0, engine::DateTimeKind::Utc); });
  }
  void TearDown() override {
    engine::DateTime::setTestClock({});
    engine::DateTime::setTestLocalOffset(std::nullopt);
  }
  // A fixture member is built before SetUp runs and destroyed after TearDown, so the scope covers
  // the clock calls in both.
  engine::RuntimeScope engine;
};

TEST_F(PinnedClockTest, RemainingSecondsUntilADate) {
  EXPECT_EQ(SystemHelper::getRemainSecondFromNow(""), 0.0);
  // A text without a zone is read as local time: 12:01:30 minus the pinned 12:00:00 is 90 seconds.
  EXPECT_DOUBLE_EQ(SystemHelper::getRemainSecondFromNow("2024-03-15 12:01:30"), 90.0);
  // Past dates come back negative, not clamped to 0, and a "T" separates date and time as well as
  // a space does.
  EXPECT_DOUBLE_EQ(SystemHelper::getRemainSecondFromNow("2024-03-15T11:00:00"), -3600.0);
  // 03:00:10 UTC is 12:00:10 local, hence 10. Read as local time it would give -32390.
  EXPECT_DOUBLE_EQ(SystemHelper::getRemainSecondFromNow("2024-03-15T03:00:10Z"), 10.0);  // UTC
  engine::LogCapture log;
  // Unparsable text gives 0, the same number as a date equal to now, so only the logged warning
  // tells the two apart.
  EXPECT_EQ(SystemHelper::getRemainSecondFromNow("tomorrow"), 0.0);
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "tomorrow"));
}

TEST_F(PinnedClockTest, DatesAfterNowAndCoolTimes) {
  EXPECT_EQ(SystemHelper::getDateTimeAfterNow(1.5f), DateTime(2024, 3, 15, 12, 0, 1, 500));
  // These are ticks of local noon. Against 03:00 UTC, now - 1 would still lie in the future and
  // the third check would fail.
  const std::int64_t now = DateTime(2024, 3, 15, 12, 0, 0).ticks();
  EXPECT_TRUE(SystemHelper::isCoolTime(now));
  EXPECT_TRUE(SystemHelper::isCoolTime(now + 1));
  EXPECT_FALSE(SystemHelper::isCoolTime(now - 1));
  EXPECT_FALSE(SystemHelper::isCoolTime(-5));
}

TEST_F(PinnedClockTest, WeekOfYearFollowsTheCulture) {
  {
    // The inner braces end the en-US scope before the de-DE one begins, so the two cultures do not
    // nest. Both rules give week 11 here because 2024 began on a Monday; the table in the next
    // test holds dates where they differ.
    engine::CultureScope culture("en-US");
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 11);
  }
  engine::CultureScope culture("de-DE");
  EXPECT_EQ(SystemHelper::getWeekOfYear(), 11);
}

TEST(SystemHelperWeekTest, WeekRulesAtTheTurnOfTheYear) {
  struct Case {
    DateTime date;
    DayOfWeek firstDay;
    // True makes week 1 the first week with at least four days in the year; false starts week 1 on
    // 1 January, however short it is.
    bool firstFourDays;
    int week;
  };
  // With Sunday weeks, 2021's week 1 holds just Friday and Saturday, so Sunday 3 January opens
  // week 2. Monday 2019-12-30 lies exactly 52 weeks after 2018-12-31, the start of 2019's week 1,
  // and so counts as 53, although ISO 8601 puts it in week 1 of 2020.
  const Case cases[] = {
      // 2021-01-01 is a Friday: with four-day weeks it belongs to 2020's week 53.
      {DateTime(2021, 1, 1), DayOfWeek::Monday, true, 53},
      {DateTime(2021, 1, 4), DayOfWeek::Monday, true, 1},
      {DateTime(2021, 1, 1), DayOfWeek::Sunday, false, 1},
      {DateTime(2021, 1, 3), DayOfWeek::Sunday, false, 2},
      {DateTime(2020, 1, 1), DayOfWeek::Monday, true, 1},  // a Wednesday
      {DateTime(2020, 12, 31), DayOfWeek::Monday, true, 53},
      {DateTime(2019, 12, 30), DayOfWeek::Monday, true, 53},  // its own year's reckoning
      {DateTime(2024, 12, 31), DayOfWeek::Sunday, false, 53},
      {DateTime(2023, 1, 1), DayOfWeek::Monday, true, 52},  // a Sunday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemHelper::weekOfYear(c.date, c.firstDay, c.firstFourDays), c.week)
        << c.date.toString("yyyy-MM-dd") << (c.firstFourDays ? " four-day" : " first-day");
  }
}

TEST(SystemHelperNetworkTest, ReachableUnlessTheDeviceSaysNot) {
  engine::RuntimeScope engine;
  EXPECT_TRUE(SystemHelper::isInternetReachable());
  // Mobile data counts as reachable just as the starting state does.
  engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(SystemHelper::isInternetReachable());
  engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(SystemHelper::isInternetReachable());
}

TEST(SystemHelperTextTest, NumbersFollowThePinnedCulture) {
  struct Case {
    const char* culture;
    const char* integer;  // toComma(1234567) and toStr(1234567, true)
    const char* decimal;  // toComma(1234.5)
  };
  // The bytes C2 A0 are a no-break space in UTF-8. The literals are split after them because a hex
  // escape takes in the digits that follow, so "\xA0" and "234" must not touch.
  const Case cases[] = {
      {"en-US", "1,234,567", "1,234.50"},
      {"de-DE", "1.234.567", "1.234,50"},
      {"fr-FR", "1\xC2\xA0" "234\xC2\xA0" "567", "1\xC2\xA0" "234,50"},
  };
  for (const Case& c : cases) {
    engine::CultureScope culture(c.culture);
    EXPECT_EQ(Extension::toComma(1234567), c.integer) << c.culture;
    EXPECT_EQ(Extension::toComma(std::int64_t{1234567}), c.integer) << c.culture;
    EXPECT_EQ(Extension::toComma(1234.5), c.decimal) << c.culture;
    EXPECT_EQ(SystemHelper::toStr(1234567, true), c.integer) << c.culture;
    EXPECT_EQ(SystemHelper::toStr(1234567, false), "1234567") << c.culture;
    // Big integers always use ",".
    EXPECT_EQ(Extension::toComma(BigInteger("1234567")), "1,234,567") << c.culture;
  }
}

TEST(SystemHelperTextTest, DebugLinesListElementsAndEntries) {
  // The separator follows each element, the last one included, which leaves the trailing "| ". Map
  // entries come in key order and end in "/ " in the same way.
  EXPECT_EQ(SystemHelper::toStr("ids", std::vector<int>{1, 2}, "|"), "ids : 1 | 2 | ");
  EXPECT_EQ(SystemHelper::toStr("gold", std::map<std::string, int>{{"a", 1}, {"b", 2}}),
            "gold : a, 1 / b, 2 / ");
}

TEST(SystemHelperRandomTest, PicksAndShufflesWithTheEngineRandom) {
  engine::Random::initState(42);
  std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = values;
  SystemHelper::shuffle(shuffled);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), values.begin()));

  // Same seed, same order: the swaps follow the shared random source.
  engine::Random::initState(42);
  std::vector<int> again = values;
  SystemHelper::shuffle(again);
  EXPECT_EQ(again, shuffled);

  std::map<int, int> picks;
  for (int i = 0; i < 400; ++i) ++picks[SystemHelper::pickRand(values)];
  // The values are distinct, so eight keys mean that each index was drawn. The chance of missing a
  // given one in 400 draws is (7/8)^400, practically nil, and the seed makes the outcome
  // repeatable.
  EXPECT_EQ(picks.size(), values.size());  // every index, none past the end

  std::vector<int> empty;
  // An empty list has nothing to return, so picking throws, whereas shuffling it must simply do
  // nothing.
  EXPECT_THROW(SystemHelper::pickRand(empty), std::out_of_range);
  SystemHelper::shuffle(empty);
  int a = 1, b = 2;
  SystemHelper::swap(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

}  // namespace
