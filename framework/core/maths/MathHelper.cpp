/*
 * Scales and blends big amounts by float factors and answers small geometric questions about
 * points, directions and segments. For amounts, the float factor first becomes a whole number of
 * millionths and the division by kFixedScale comes last, so the amount itself never passes through
 * a float. Several of the geometric methods read just x and z. No state is kept between calls.
 */
#include "framework/core/maths/MathHelper.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tamlib {
// The tests come before the cast because converting NaN or an out-of-range float to an integer is
// undefined. 2147483648.0f is 2^31, one past the largest result, hence >=; -2^31 itself fits,
// hence the strict < below.
std::int32_t MathHelper::toInt32(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (value < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

BigInteger MathHelper::percentValue(const BigInteger& value, float percent) {
  const float scaled = percent * static_cast<float>(kFixedScale);
  // A finite percent can also end here, when its product with the scale overflows to infinity.
  if (!std::isfinite(scaled)) return BigInteger(0);
  BigInteger factor(std::trunc(static_cast<double>(scaled)));
  // Multiplying before dividing keeps the fraction until the end: 7 at 0.25 is 7 * 250000 =
  // 1750000, which divides down to 1.
  BigInteger product = value * factor;
  return BigInteger(product / kFixedScale);
}

// With d = 0.25, p0 = 100 and p1 = 200 the factors are 750000 and 250000, the sum is 125000000 and
// the result 125. A negative d extrapolates beyond p0, as its factor for p1 is negative.
BigInteger MathHelper::lerp(const BigInteger& p0, const BigInteger& p1, float d) {
  if (d > 1.0f) return p1;
  const float scale = static_cast<float>(kFixedScale);
  const float from = (1.0f - d) * scale;
  const float to = d * scale;
  BigInteger sum = p0 * static_cast<long>(toInt32(from)) + p1 * static_cast<long>(toInt32(to));
  return BigInteger(sum / kFixedScale);
}

// With crossed bounds min wins for a value below it: min 10, max 5 and value 7 give 10.
BigInteger MathHelper::clamp(const BigInteger& value, const std::optional<BigInteger>& min,
                             const std::optional<BigInteger>& max) {
  if (min && value < *min) return *min;
  if (max && value > *max) return *max;
  return value;
}

// The result is a squared distance, so compare it with a squared limit: offsets of 3 and 4 give
// 25, not 5.
float MathHelper::VectorSqrMagnitude(engine::Vector3 a, engine::Vector3 b) {
  const float x = a.x - b.x;
  const float z = a.z - b.z;
  return x * x + z * z;
}

float MathHelper::VectorSqrMagnitude(engine::Vector3 a) { return a.x * a.x + a.z * a.z; }

// The distance along the axes, without a root: from (0, 0) to (3, 4) it is 7.
float MathHelper::absSub(float x1, float z1, float x2, float z2) { return std::fabs(x2 - x1) + std::fabs(z2 - z1); }

// The tolerance is absolute. Above 16 neighbouring floats lie further apart than it, so there only
// identical values pass.
bool MathHelper::isEqual(float a, float b) { return std::fabs(b - a) <= 0.000001f; }

bool MathHelper::isZero(float v) { return std::fabs(v) <= 0.000001f; }

// Height counts here, unlike in VectorSqrMagnitude. Comparing squares spares the root.
bool MathHelper::isIn(engine::Vector3 position, engine::Vector3 center, float radius) {
  return (position - center).sqrMagnitude() <= radius * radius;
}

engine::Vector2 MathHelper::radianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

engine::Vector2 MathHelper::degreeToVector2(float degree) { return radianToVector2(degree * 0.017453292f); }

// Two points slide along p0-p1 and p1-p2, and a third slides between them. At t = 0.5 this gives a
// quarter of p0, half of p1 and a quarter of p2.
engine::Vector3 MathHelper::bezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  const engine::Vector3 a = p0 + (p1 - p0) * t;
  const engine::Vector3 b = p1 + (p2 - p1) * t;
  return a + (b - a) * t;
}

engine::Quaternion MathHelper::getTargetRotation(engine::Vector2 dir) {
  // The unsigned angle between dir and (1, 0), signed by dir.y.
  const float root = std::sqrt(dir.sqrMagnitude());  // times the x axis's length, 1
  float angle = 0.0f;
  // A direction of almost no length has no angle; it keeps 0 and avoids the division.
  if (root >= 1e-15f) {
    float cosine = dir.x / root;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
    angle = std::acos(cosine) * 57.29578f;
  }
  // acos yields 0 to 180 degrees, so the lower half plane needs the sign: (0, -1) turns from 90 to
  // -90.
  if (dir.y < 0.0f) angle = -angle;
  return engine::Quaternion::angleAxis(angle, engine::Vector3::forward());
}

bool MathHelper::LineIntersection(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1, engine::Vector3 b2,
                                  float& dist, engine::Vector3& point) {
  const float den = (a2.x - a1.x) * (b2.z - b1.z) - (a2.z - a1.z) * (b2.x - b1.x);
  dist = 0.0f;
  if (den == 0.0f) return true;
  // u is the position along b1-b2, t the one along a1-a2, both as fractions. For a from (0, 0) to
  // (4, 0) and b from (1, -1) to (1, 1) in x and z, den is 8, u is 0.5, t is 0.25 and dist is 1.
  const float u = ((a2.x - a1.x) * (a1.z - b1.z) - (a2.z - a1.z) * (a1.x - b1.x)) / den;
  const float t = ((a1.z - b1.z) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.z - b1.z)) / den;
  // Written as a negation so that NaN fractions are rejected too. On this path dist is 0 and point
  // is untouched.
  if (!(u > 0.0f && u < 1.0f && t > 0.0f && t < 1.0f)) return false;
  dist = ((a2 - a1) * t).magnitude();
  point = a1 + (a2 - a1) * t;
  return true;
}

}  // namespace Tamlib
