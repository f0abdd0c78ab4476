/*
 * Checks how an upgrade curve turns a content id, a value kind and a level into a big number, and
 * up to which level it holds. Rows are built as JSON text, loaded into a table from an in-memory
 * asset, and read through a curve over that table. A value is the segment's volume times (1 +
 * riseRate) to the power of level minus minLevel, with the factor cut at six decimals and the
 * result cut to a whole number. A maxLevel of 0 leaves a segment open-ended.
 */
#include "game/data/tables/UpgradeCurve.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "game/data/tables/DeliveryUpgradeTable.h"
#include "game/data/tables/FishingSpotUpgradeTable.h"
#include "game/data/tables/StallUpgradeTable.h"

namespace {

// Serves both as the highest level that can be asked for and as the answer of lastLevel() when
// nothing limits the level.
constexpr int kIntMax = std::numeric_limits<int>::max();

// A curve with the table it reads: the curve refers to the table's rows.
struct LoadedCurve {
  // Shared ownership keeps the rows alive for as long as the curve, and moving a LoadedCurve moves
  // the pointer but not the table. Being declared first, it is also destroyed after the curve.
  std::shared_ptr<const Tamlib::ITable> table;
  UpgradeCurve curve;
  std::optional<BigInteger> value(int contentId, eUpgradeValue category, int level) const {
    return curve.value(contentId, category, level);
  }
  bool value(int contentId, eUpgradeValue category, int level, BigInteger& out) const {
    return curve.value(contentId, category, level, out);
  }
};

// The table is loaded before the curve is built on it. A failed load is reported with EXPECT,
// because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
template <class Table>
LoadedCurve curveOf(const std::string& rows) {
  auto table = std::make_shared<Table>();
  engine::TextAsset asset{"UpgradeTable", rows};
  table->load(&asset, "", "");
  EXPECT_FALSE(table->isLoadFailed()) << rows;
  UpgradeCurve curve(*table);
  return {std::move(table), std::move(curve)};
}

// std::to_string prints a float with six decimals, so a rate with more digits would be cut:
// 0.055069f goes in as 0.055069. The volume is passed as text so that it can exceed the built-in
// integer types.
std::string stallRow(int id, int stallId, const char* category, int minLevel, int maxLevel, float riseRate,
                     const char* volume) {
  return "{\"id\": " + std::to_string(id) + ", \"stallId\": " + std::to_string(stallId) + ", \"category\": \"" +
         category + "\", \"minLevel\": " + std::to_string(minLevel) + ", \"maxLevel\": " + std::to_string(maxLevel) +
         ", \"riseRate\": " + std::to_string(riseRate) + ", \"upgradeVolume\": \"" + volume + "\"}";
}

std::string rows(std::initializer_list<std::string> list) {
  std::string text = "[";
  // A size of 1 means that just the opening bracket is there, so the first row gets no comma
  // before it.
  for (const std::string& row : list) text += (text.size() > 1 ? "," : "") + row;
  return text + "]";
}

// Row order matters where segments overlap. An open-ended segment wins wherever it is listed,
// while among bounded ones the last listed wins.
TEST(UpgradeCurveTest, SegmentChoiceAndValues) {
  const std::string bounded = stallRow(1, 7, "Cost", 1, 50, 0.1f, "100");
  const std::string openFrom51 = stallRow(2, 7, "Cost", 51, 0, 0.0f, "5000");
  const std::string openFrom1 = stallRow(3, 7, "Cost", 1, 0, 0.0f, "9");
  const std::string wider = stallRow(4, 7, "Cost", 1, 100, 0.0f, "33");
  const std::string otherStall = stallRow(5, 8, "Cost", 1, 0, 0.0f, "1");
  const std::string volume = stallRow(6, 7, "Volume", 1, 0, 0.0f, "2");
  // Worked values for volume 100 and rate 0.1: level 50 rises 49 times, 1.1^49 is about 106.719,
  // which gives 10671. Level 10 rises 9 times, 1.1^9 is about 2.357947, which gives 235.
  struct Case {
    const char* name;
    std::string table;
    int level;
    std::optional<int> value;
  } cases[] = {
      {"first level of a segment is its volume", rows({bounded}), 1, 100},
      {"level 2 rises once", rows({bounded}), 2, 110},
      {"level 3 rises twice", rows({bounded}), 3, 121},
      {"bounded segment holds its last level", rows({bounded, openFrom51}), 50, 10671},
      {"open-ended segment takes over after it", rows({bounded, openFrom51}), 51, 5000},
      {"open-ended segment has no end", rows({bounded, openFrom51}), kIntMax, 5000},
      {"an open-ended segment listed first wins over a later bounded one", rows({openFrom1, bounded}), 10, 9},
      {"a bounded segment listed first gives way to a later open-ended one", rows({bounded, openFrom1}), 10, 9},
      {"of overlapping bounded segments the last wins", rows({bounded, wider}), 10, 33},
      {"the last one wins in the other order too", rows({wider, bounded}), 10, 235},
      {"below every segment", rows({bounded, openFrom51}), 0, std::nullopt},
      {"past a bounded-only curve", rows({bounded}), 51, std::nullopt},
      {"another content's segment is not used", rows({otherStall}), 1, std::nullopt},
      {"another value kind's segment is not used", rows({volume}), 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const LoadedCurve curve = curveOf<StallUpgradeTable>(c.table);
    // The question is the same for each table, content 7 and Cost, so rows of stall 8 or of kind
    // Volume must leave it without an answer.
    const std::optional<BigInteger> value = curve.value(7, eUpgradeValue::Cost, c.level);
    if (c.value) {
      // Stops the test here, since reading an empty optional on the next line would be undefined
      // behaviour.
      ASSERT_TRUE(value) << c.name;
      EXPECT_EQ(*value, *c.value) << c.name;
    } else {
      EXPECT_FALSE(value) << c.name;
    }
  }
}

TEST(UpgradeCurveTest, FactorIsComputedInSinglePrecisionFixedPoint) {
  // 1.055069f ^ 49 in single precision, cut at six decimals, applies to the whole volume.
  const LoadedCurve curve =
      curveOf<StallUpgradeTable>(rows({stallRow(1, 1, "Volume", 1, 50, 0.055069f, "1000000000000000000000")}));
  // Float arguments select the single-precision pow. With a volume of 10^21, one unit in the sixth
  // decimal of the factor shifts the result by 10^15, so a calculation in double would show up.
  const float factor = std::pow(1.0f + 0.055069f, 49.0f);
  // The product is formed before the division by 1000000. Dividing the scaled factor first would
  // lose its decimals.
  const BigInteger expected =
      BigInteger(std::trunc(static_cast<double>(factor * 1000000.0f))) * BigInteger("1000000000000000000000") / 1000000;
  EXPECT_EQ(curve.value(1, eUpgradeValue::Volume, 50), expected);
}

// The content id sits in a differently named column in each table, and the curve has to find it in
// both. The spot's segment starts at level 3, so level 4 has risen once, to 110, and level 2 has
// no value.
TEST(UpgradeCurveTest, ReadsEachCurveTableByItsContentColumn) {
  const LoadedCurve delivery = curveOf<DeliveryUpgradeTable>(
      R"([{"id": 1, "deliveryId": 4, "category": "Volume", "minLevel": 1, "maxLevel": 0, "riseRate": 0.1, "upgradeVolume": "100"}])");
  const LoadedCurve spot = curveOf<FishingSpotUpgradeTable>(
      R"([{"id": 1, "fishingSpotId": 5, "category": "Cost", "minLevel": 3, "maxLevel": 0, "riseRate": 0.1, "upgradeVolume": "100"}])");
  EXPECT_EQ(delivery.value(4, eUpgradeValue::Volume, 3), 121);
  EXPECT_FALSE(delivery.value(5, eUpgradeValue::Volume, 3));
  EXPECT_EQ(spot.value(5, eUpgradeValue::Cost, 4), 110);
  EXPECT_FALSE(spot.value(5, eUpgradeValue::Cost, 2));
}

// A factor too large for a float is held at FLT_MAX, which then stands for the factor already
// scaled by 1000000: about 3.4e38 * 3 / 1000000, or 1.02e33. Two runaway levels of the same row
// leave one log entry. Level 2 still gives 3 * 1.1, cut to 3.
TEST(UpgradeCurveTest, RunawayFactorSaturatesAndIsLoggedOnce) {
  const LoadedCurve curve = curveOf<StallUpgradeTable>(rows({stallRow(9, 1, "Cost", 1, 0, 0.1f, "3")}));
  const BigInteger saturated = BigInteger(static_cast<double>(FLT_MAX)) * 3 / 1000000;
  engine::LogCapture log;
  EXPECT_EQ(curve.value(1, eUpgradeValue::Cost, kIntMax), saturated);
  EXPECT_EQ(curve.value(1, eUpgradeValue::Cost, 100000), saturated);
  EXPECT_EQ(log.count(engine::LogType::Error, "row 9"), 1u) << log.text();
  // In range the same segment is unaffected.
  EXPECT_EQ(curve.value(1, eUpgradeValue::Cost, 2), 3);
}

// Cost and Volume each reach as far as their furthest segment, and the smaller reach is the
// answer: 40 and 60 give 40. A kind that is open-ended or has no rows counts as unlimited.
TEST(UpgradeCurveTest, LastLevelIsWhereBothCurvesStillHold) {
  struct Case {
    const char* name;
    std::string table;
    int last;
  } cases[] = {
      {"both bounded", rows({stallRow(1, 1, "Cost", 1, 50, 0.1f, "1"), stallRow(2, 1, "Cost", 51, 3000, 0.1f, "1"),
                             stallRow(3, 1, "Volume", 1, 3000, 0.1f, "1")}), 3000},
      {"the shorter curve stops the counter", rows({stallRow(1, 1, "Cost", 1, 40, 0.1f, "1"),
                                                    stallRow(2, 1, "Volume", 1, 60, 0.1f, "1")}), 40},
      {"open-ended", rows({stallRow(1, 1, "Cost", 1, 50, 0.1f, "1"), stallRow(2, 1, "Cost", 51, 0, 0.0f, "1"),
                           stallRow(3, 1, "Volume", 1, 0, 0.1f, "1")}), kIntMax},
      {"one open-ended, one bounded", rows({stallRow(1, 1, "Cost", 1, 0, 0.0f, "1"),
                                            stallRow(2, 1, "Volume", 1, 70, 0.1f, "1")}), 70},
      {"a missing curve sets no limit", rows({stallRow(1, 1, "Cost", 1, 20, 0.1f, "1")}), 20},
      {"another content's curves", rows({stallRow(1, 2, "Cost", 1, 20, 0.1f, "1")}), kIntMax},
  };
  for (const Case& c : cases) {
    // The temporary returned by curveOf lives to the end of this statement, so the table is still
    // there while lastLevel() reads it.
    EXPECT_EQ(curveOf<StallUpgradeTable>(c.table).curve.lastLevel(1), c.last) << c.name;
  }
}

TEST(UpgradeCurveTest, ValueIntoReusedStorage) {
  const LoadedCurve curve = curveOf<StallUpgradeTable>(rows({stallRow(1, 1, "Cost", 1, 10, 0.1f, "100")}));
  // Starts with a number far longer than the result, so digits left over from the old value would
  // show. A caller has to check the returned bool, because a failed lookup keeps the previous
  // value in place.
  BigInteger out("123456789012345678901234567890");
  EXPECT_TRUE(curve.value(1, eUpgradeValue::Cost, 2, out));
  EXPECT_EQ(out, 110);
  EXPECT_FALSE(curve.value(1, eUpgradeValue::Cost, 11, out));
  EXPECT_EQ(out, 110);  // unchanged when no segment holds the level
}

}  // namespace
