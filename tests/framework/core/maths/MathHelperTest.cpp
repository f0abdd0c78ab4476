/*
 * Checks MathHelper's scaling and blending of big integers, its clamps and its geometry helpers.
 * Big amounts are scaled by fractions in single precision, and the tables hold values where double
 * precision would come out one lower. The geometry tests cover distances, curves, rotations and
 * segment crossings, some of which ignore the y axis. Edge cases such as NaN, crossed bounds and
 * parallel lines have fixed results that callers can depend on.
 */
#include "framework/core/maths/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Tamlib::MathHelper;
using engine::Vector3;

TEST(MathHelper, PercentValueScalesInSinglePrecision) {
  struct Case {
    const char* value;
    float percent;
    const char* expected;
  };
  // Results are cut, not rounded: 7 x 0.5 = 3.5 gives 3. The 30-digit case comes out exact, so the
  // amount itself must not pass through a float; just the percent does. NaN and infinity give 0.
  const Case cases[] = {
      {"1000", 0.15f, "150"},
      {"7", 0.5f, "3"},
      {"1000", 1.15f, "1150"},        // in double: 1149
      {"1000000", 0.7f, "700000"},    // in double: 699999
      {"1000000", 0.29f, "290000"},   // in double: 289999
      {"123456789012345678901234567890", 0.5f, "61728394506172839450617283945"},
      {"1000", 0.0f, "0"},
      {"1000", -0.25f, "-250"},
      {"999", 0.0000001f, "0"},       // below the scale's step
      {"1000", std::numeric_limits<float>::quiet_NaN(), "0"},
      {"1000", std::numeric_limits<float>::infinity(), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathHelper::percentValue(BigInteger(c.value), c.percent), BigInteger(c.expected))
        << c.value << " x " << c.percent;
  }
}

TEST(MathHelper, LerpBlendsInSinglePrecision) {
  struct Case {
    const char* p0;
    const char* p1;
    float d;
    const char* expected;
  };
  // Above 1, d is held at 1, but at -1 the sum is 100 x 2 + 200 x -1 = 0. At -5000 the factor 1 -
  // d, scaled by a million, is 5,001,000,000; it stops at 2,147,483,647, and dividing by the
  // million leaves 2147.
  const Case cases[] = {
      {"0", "3", 0.5f, "1"},
      {"1000000", "0", 0.3f, "700000"},  // in double: 699999
      {"0", "1000000", 0.3f, "300000"},
      {"5", "9", 0.0f, "5"},
      {"5", "9", 1.0f, "9"},
      {"5", "9", 1.5f, "9"},
      {"100", "200", -1.0f, "0"},        // d is not clamped below 0
      {"10", "20", std::numeric_limits<float>::quiet_NaN(), "0"},
      {"1", "0", -5000.0f, "2147"},      // the factors saturate instead of overflowing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathHelper::lerp(BigInteger(c.p0), BigInteger(c.p1), c.d), BigInteger(c.expected))
        << c.p0 << " to " << c.p1 << " at " << c.d;
  }
}

TEST(MathHelper, Clamps) {
  EXPECT_EQ(MathHelper::clampZero(-5), 0);
  EXPECT_EQ(MathHelper::clampZero(static_cast<short>(-1)), 0);
  EXPECT_EQ(MathHelper::clampZero(7L), 7L);
  EXPECT_EQ(MathHelper::clampZero(-0.5f), 0.0f);
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit has to be read to see that negative
  // zero becomes positive.
  EXPECT_FALSE(std::signbit(MathHelper::clampZero(-0.0f)));
  EXPECT_FALSE(std::signbit(MathHelper::clampZero(-0.0)));
  EXPECT_EQ(MathHelper::clampZero(BigInteger(-3)), 0);
  EXPECT_EQ(MathHelper::clampMin(BigInteger(2), BigInteger(5)), 5);
  EXPECT_EQ(MathHelper::clampMax(9.0, 4.0), 4.0);
  EXPECT_EQ(MathHelper::clamp(BigInteger(42), std::nullopt, std::nullopt), 42);
  // When the bounds cross, the lower one wins: 3 is raised to 10 and is not then cut to 5. An
  // empty optional means there is no bound on that side.
  EXPECT_EQ(MathHelper::clamp(BigInteger(3), BigInteger(10), BigInteger(5)), 10);  // min first
  EXPECT_EQ(MathHelper::clamp(BigInteger(30), std::nullopt, BigInteger(5)), 5);
}

TEST(MathHelper, GroundPlaneHelpers) {
  // The y values are ignored: 3 squared plus 4 squared is 25, whatever the heights.
  EXPECT_EQ(MathHelper::VectorSqrMagnitude({1, 100, 2}, {4, -7, 6}), 25.0f);
  EXPECT_EQ(MathHelper::VectorSqrMagnitude({3, 9, 4}), 25.0f);
  // The first argument pairs with the third and the second with the fourth: |1 + 2| + |2 - 6| = 7.
  EXPECT_EQ(MathHelper::absSub(1, 2, -2, 6), 7.0f);
  EXPECT_TRUE(MathHelper::isEqual(1.0f, 1.0000005f));
  EXPECT_FALSE(MathHelper::isEqual(1.0f, 1.00001f));
  EXPECT_TRUE(MathHelper::isZero(-0.0000005f));
  // Here all three axes count, and a point at exactly the given distance is inside.
  EXPECT_TRUE(MathHelper::isIn({3, 4, 0}, {0, 0, 0}, 5.0f));
  EXPECT_FALSE(MathHelper::isIn({3, 4, 0.1f}, {0, 0, 0}, 5.0f));
  engine::Vector2 up = MathHelper::degreeToVector2(90.0f);
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_NEAR(up.y, 1.0f, 1e-6f);
  // The weights at 0.5 are 0.25, 0.5 and 0.25, giving x = 0.5 x 2 + 0.25 x 4 = 2 and y = 0.5 x 2 =
  // 1. A parameter past 1 is held at the end point.
  EXPECT_EQ(MathHelper::bezierCurve(0.5f, {0, 0, 0}, {2, 2, 0}, {4, 0, 0}), Vector3(2, 1, 0));
  EXPECT_EQ(MathHelper::bezierCurve(7.0f, {0, 0, 0}, {2, 2, 0}, {4, 0, 0}), Vector3(4, 0, 0));
}

TEST(MathHelper, TargetRotationTurnsTheXAxisTowardsTheDirection) {
  struct Case {
    engine::Vector2 dir;
    float degrees;
  };
  // Length plays no part in the angle, and a zero direction, which has none, gives no rotation.
  const Case cases[] = {{{1, 0}, 0}, {{0, 2}, 90}, {{-3, 0}, 180}, {{1, -1}, -45}, {{0, 0}, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MathHelper::getTargetRotation(c.dir), engine::Quaternion::angleAxis(c.degrees, Vector3::forward()))
        << c.dir.x << "," << c.dir.y;
  }
}

TEST(MathHelper, LineIntersection) {
  float dist = -1.0f;
  // No crossing below lies at this point, so it shows whether the call wrote to its output.
  Vector3 point{9, 9, 9};
  EXPECT_TRUE(MathHelper::LineIntersection({0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, dist, point));
  EXPECT_EQ(point, Vector3(1, 0, 1));
  // The distance runs from the start of the first segment, (0, 0, 0), to the crossing at (1, 0,
  // 1).
  EXPECT_FLOAT_EQ(dist, std::sqrt(2.0f));

  // Touching at an end is not a crossing.
  point = {9, 9, 9};
  EXPECT_FALSE(MathHelper::LineIntersection({0, 0, 0}, {2, 0, 2}, {2, 0, 2}, {4, 0, 0}, dist, point));
  // The distance is reset to 0 even without a crossing, while the point keeps its old value, so a
  // caller must not read the point after false.
  EXPECT_EQ(dist, 0.0f);
  EXPECT_EQ(point, Vector3(9, 9, 9));
  // Parallel segments report a crossing at distance 0 and leave the point alone.
  EXPECT_TRUE(MathHelper::LineIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, dist, point));
  EXPECT_EQ(dist, 0.0f);
  EXPECT_EQ(point, Vector3(9, 9, 9));
}

}  // namespace
