/*
 * Checks SystemRandom's ranges for ints and floats, its handling of empty ranges and the
 * repeatability of a seed. The range tests run without setting a seed, so their checks must hold
 * for whatever numbers come.
 */
#include "framework/core/maths/SystemRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Tamlib::SystemRandom;

TEST(SystemRandom, IntRangesExcludeTheUpperBound) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    int value = SystemRandom::range(-2, 3);
    EXPECT_GE(value, -2);
    EXPECT_LT(value, 3);
    seen.insert(value);
    EXPECT_LT(SystemRandom::range(4), 4);
    EXPECT_GE(SystemRandom::value(), 0);
  }
  // The range -2 to 2 has five values; 500 draws make missing one practically impossible.
  EXPECT_EQ(seen.size(), 5u);
}

TEST(SystemRandom, FloatRangesLieOnAMillionthGridBelowTheUpperBound) {
  for (int i = 0; i < 2000; ++i) {
    float value = SystemRandom::range(0.5f, 1.5f);
    EXPECT_GE(value, 0.5f);
    EXPECT_LT(value, 1.5f);
    float steps = value * 1000000.0f;
    // Floats of this size lie up to 1/8 apart, so the product can miss a whole number through
    // rounding alone; 0.07 allows a step of 1/16.
    EXPECT_NEAR(steps, std::round(steps), 0.07f) << value;
  }
}

TEST(SystemRandom, EmptyAndReversedRangesGiveTheLowerBound) {
  EXPECT_EQ(SystemRandom::range(5, 5), 5);
  EXPECT_EQ(SystemRandom::range(5, 1), 5);
  EXPECT_EQ(SystemRandom::range(0), 0);
  EXPECT_EQ(SystemRandom::range(-3), 0);
  EXPECT_EQ(SystemRandom::range(0.25f, 0.25f), 0.25f);
  EXPECT_EQ(SystemRandom::range(2.0f, 1.0f), 2.0f);
}

TEST(SystemRandom, ASeedRepeatsTheDrawsAfterIt) {
  auto draws = [] {
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(SystemRandom::range(1000));
    // A float draw is included to show that the seed governs both kinds of range.
    values.push_back(static_cast<int>(SystemRandom::range(0.0f, 10.0f) * 1000000.0f));
    return values;
  };
  SystemRandom::setSeed(7);
  std::vector<int> first = draws();
  SystemRandom::setSeed(7);
  EXPECT_EQ(draws(), first);
  SystemRandom::setSeed(8);
  EXPECT_NE(draws(), first);
}

}  // namespace
