/*
 * Scalar helpers without state, built on clamp: interpolation limits its factor through it, and
 * repeat uses it to absorb rounding, which pingPong then relies on.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Single-precision maths helpers with the engine's conventions.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1.17549435e-38f;

  static constexpr float clamp(float value, float min, float max) {
    // NaN fails both comparisons and comes back unchanged.
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }
  static constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
  static constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float inverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero, so they give 0.
    return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
  }
  static float moveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and jitter around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  static bool approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 1 at 1,000,000; the fixed floor takes
    // over near zero.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  static float repeat(float t, float length) {
    // floor makes negatives wrap upwards: repeat(-1, 3) is -1 + 3 = 2.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float pingPong(float t, float length) {
    // For t = 5 and length 3, repeat over 6 keeps 5, and 3 - |5 - 3| gives 1.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  static int floorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int ceilToInt(float f) { return static_cast<int>(std::ceil(f)); }
  // Rounds half to even, as the engine does.
  static int roundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
  static float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
};

}  // namespace engine
