/*
 * Checks PCGRandom's output for a fixed seed pair, the limits of its ranged draws and its seeding
 * from the engine's random source. Each draw advances the generator, so two generators match only
 * while they make the same draws from the same start.
 */
#include "framework/core/maths/PCGRandom.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PCGRandom, MatchesThePublishedSequenceForSeed42And54) {
  PCGRandom random(42, 54);
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t value : expected) EXPECT_EQ(random.Next(), value);
}

TEST(PCGRandom, ValueAndBoundsStayInRange) {
  PCGRandom random(7, 11);
  for (int i = 0; i < 2000; ++i) {
    float value = random.Value();
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
    EXPECT_LT(random.Bounded(7), 7u);
    int ranged = random.Range(-3, 4);
    EXPECT_GE(ranged, -3);
    EXPECT_LT(ranged, 4);
    float ranged2 = random.Range(2.0f, 3.0f);
    EXPECT_GE(ranged2, 2.0f);
    EXPECT_LE(ranged2, 3.0f);
  }
  // The full int range does not overflow.
  int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The span from the smallest to the largest int is 4,294,967,295, too big for an int, and the
  // upper bound stays excluded even here.
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(PCGRandom, DegenerateBoundsHaveDefinedResults) {
  PCGRandom a(42, 54);
  // Built from the same pair, b shows which number a is about to draw.
  PCGRandom b(42, 54);
  EXPECT_EQ(a.Bounded(0), b.Next());  // bound 0: the output as it is
  EXPECT_EQ(a.Bounded(1), 0u);
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(9, 2), 9);
  EXPECT_EQ(a.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace

#include "engine/base/Random.h"

namespace {

TEST(PCGRandom, UnseededGeneratorsFollowTheEngineSource) {
  engine::Random::initState(99);
  PCGRandom first;
  // Building the first generator may move the engine source on, so it is reset to give the second
  // one the same start.
  engine::Random::initState(99);
  PCGRandom second;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(first.Next(), second.Next());
}

}  // namespace
