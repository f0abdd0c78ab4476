#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/base/BigInteger.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace Tamlib {

// Fixed-point operations on amounts (scale 1,000,000, fractions computed in single
// precision), clamps, and small vector helpers on the ground (x-z) plane.
class MathHelper {
 public:
  static constexpr float PI = 3.1415927f;
  static constexpr float HalfPI = 1.5707964f;
  static constexpr int kFixedScale = 1000000;

  // value * trunc(percent * 1e6) / 1e6: 0.15 takes 15 %, 1.15 takes 115 %. A percent that is
  // not finite takes nothing.
  static BigInteger percentValue(const BigInteger& value, float percent);
  // p1 when d > 1; else (trunc((1 - d) * 1e6) * p0 + trunc(d * 1e6) * p1) / 1e6. d is not
  // clamped below 0. The factors saturate at the 32-bit range (NaN counts as 0).
  static BigInteger lerp(const BigInteger& p0, const BigInteger& p1, float d);

  template <class T>
  static T clampMin(const T& value, const T& min) {
    return value < min ? min : value;
  }
  template <class T>
  static T clampMax(const T& value, const T& max) {
    return value > max ? max : value;
  }
  // 0 for a negative value; floating-point values also give 0 for -0.0.
  template <class T>
  static T clampZero(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      return value <= T(0) ? T(0) : value;
    } else {
      return value < T(0) ? T(0) : value;
    }
  }
  // Truncation toward zero into 32 bits, saturating at the range's ends; NaN gives 0.
  static std::int32_t toInt32(float value);

  // An absent bound is skipped; the min test comes first.
  static BigInteger clamp(const BigInteger& value, const std::optional<BigInteger>& min,
                          const std::optional<BigInteger>& max);

  static float VectorSqrMagnitude(engine::Vector3 a, engine::Vector3 b);
  static float VectorSqrMagnitude(engine::Vector3 a);
  static float absSub(float x1, float z1, float x2, float z2);
  static bool isEqual(float a, float b);
  static bool isZero(float v);
  // The boundary counts as inside.
  static bool isIn(engine::Vector3 position, engine::Vector3 center, float radius);
  static engine::Vector2 radianToVector2(float radian);
  static engine::Vector2 degreeToVector2(float degree);
  // The quadratic curve through p0, p1, p2 at t clamped to [0, 1].
  static engine::Vector3 bezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
  // The rotation about the forward axis that turns the x axis towards `dir`.
  static engine::Quaternion getTargetRotation(engine::Vector2 dir);
  // Whether segments a1-a2 and b1-b2 cross on the x-z plane, strictly inside both. Parallel
  // segments count as crossing with dist 0 and point unchanged.
  static bool LineIntersection(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1, engine::Vector3 b2,
                               float& dist, engine::Vector3& point);
};

}  // namespace Tamlib
