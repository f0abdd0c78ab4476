/*
 * Checks weighted picking by ProbabilityHelper's Selector and the chance test isIn. Random picks
 * are checked by their counts or as sorted sets, while walk is given the draw directly and so can
 * be checked entry by entry.
 */
#include "framework/core/maths/ProbabilityHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"

namespace {

using Tamlib::ProbabilityHelper;
using Selector = Tamlib::ProbabilityHelper::Selector;

class Probability : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts from the same random state
  // whatever ran before it.
  Probability() { engine::Random::initState(20240501); }
};

TEST_F(Probability, SelectIdsCountsAndDuplicates) {
  Selector one;
  one.add(7, 2.0f);
  EXPECT_EQ(one.selectIds(5, true), (std::vector<int>(5, 7)));

  Selector three;
  three.add(1, 1.0f);
  three.add(2, 1.0f);
  three.add(3, 1.0f);
  for (int i = 0; i < 20; ++i) {
    std::vector<int> ids = three.selectIds(3, false);
    // The picks come in random order, so they are sorted before the comparison.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  }
  EXPECT_EQ(three.datas(), (std::vector<Selector::Data>{{1, 1.0f}, {2, 1.0f}, {3, 1.0f}}));  // untouched

  Selector two;
  two.add(1, 0.5f);
  two.add(2, 0.5f);
  // Without duplicates the two entries run out, so asking for three gives two.
  EXPECT_EQ(two.selectIds(3, false).size(), 2u);
  EXPECT_TRUE(Selector().selectIds(3, true).empty());
}

TEST_F(Probability, WeightsSteerThePicks) {
  Selector selector;
  selector.add(1, 0.0f);
  selector.add(2, 3.0f);
  selector.add(3, 1.0f);
  int counts[4] = {};
  for (int i = 0; i < 4000; ++i) ++counts[selector.selectId()];
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[1], 0);  // weight 0: only a draw of exactly 0 could reach it
  // The share is 3 / (3 + 1) = 0.75. Over 4000 draws the standard deviation is about 0.007, so
  // 0.04 leaves ample room.
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.04);
  EXPECT_NEAR(counts[3] / 4000.0, 0.25, 0.04);
  EXPECT_EQ(Selector().selectId(), 0);
}

TEST(ProbabilityWalk, PicksTheEntryWhoseRunningSumReachesTheDraw) {
  // The running sums are 0, 0.5, 0.5, 0.75 and 0.75. A draw of 0.6 passes the first three and
  // stops at index 3; 0.8 passes them all and falls back to index 3, as the last entry has no
  // weight.
  const Selector::Data entries[] = {{1, 0.0f}, {2, 0.5f}, {3, 0.0f}, {4, 0.25f}, {5, 0.0f}};
  struct Case {
    float r;
    std::optional<std::size_t> index;
  };
  const Case cases[] = {
      {0.0f, 0},   // a draw of 0 takes the first entry whatever its weight
      {0.1f, 1},  {0.5f, 1}, {0.6f, 3}, {0.75f, 3},
      {0.8f, 3},   // above every running sum (rounding): the last entry with a positive weight
  };
  for (const Case& c : cases) EXPECT_EQ(Selector::walk(entries, c.r), c.index) << c.r;
  const Selector::Data zeros[] = {{1, 0.0f}, {2, 0.0f}};
  EXPECT_EQ(Selector::walk(zeros, 0.5f), std::nullopt);
  EXPECT_EQ(Selector::walk({}, 0.0f), std::nullopt);
}

TEST(ProbabilityIsIn, CertainAndImpossibleChances) {
  for (int i = 0; i < 1000; ++i) {
    EXPECT_TRUE(ProbabilityHelper::isIn(1.0f));
    EXPECT_FALSE(ProbabilityHelper::isIn(-0.5f));
  }
}

}  // namespace
