/*
 * Turns a time fraction into an eased fraction with one formula per curve, keeping no state
 * between calls. The power curves share helpers that take the exponent, and the three bounce
 * curves are all built from outBounce by flipping and halving it. Where an InOut curve switches
 * formula it does so at t = 0.5, and both halves meet there at 0.5. The input is not clamped, so t
 * outside 0..1 is put into the formulas as it is.
 */
#include "engine/motion/Ease.h"

#include <cmath>

namespace engine {

namespace {

// The curves' constants in single precision, so that every platform gives the same bits.
constexpr float Pi = 3.1415927f;
constexpr float BackA = 1.70158f;
constexpr float BackB = 2.5949094f;  // BackA * 1.525
constexpr float BackC = 2.70158f;    // BackA + 1
constexpr float ElasticD = 2.0943952f;  // 2 pi / 3
constexpr float ElasticE = 1.3962635f;  // 2 pi / 4.5
constexpr float BounceF = 7.5625f;

float pow2(float exponent) { return std::pow(2.0f, exponent); }
// Plain repeated multiplication instead of std::pow; an exponent of 0 gives 1.
float powi(float base, int exponent) {
  float result = 1.0f;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

float inPower(float t, int n) { return powi(t, n); }
float outPower(float t, int n) { return 1.0f - powi(1.0f - t, n); }
// The scale must be 2 to the power n - 1 for the halves to meet: with n = 3, 4 * 0.5^3 = 0.5.
float inOutPower(float t, int n, float scale) {
  return t < 0.5f ? scale * powi(t, n) : 1.0f - powi(2.0f - 2.0f * t, n) / 2.0f;
}

// Four parabolas of equal steepness, split at 4/11, 8/11 and 10/11. Each later one is shifted to
// its own lowest point and raised so that it is 1 at both ends of its stretch: at t = 8/11 the
// second gives 7.5625 * (2/11)^2 + 0.75 = 1.
float outBounce(float t) {
  if (t < 0.36363637f) return BounceF * t * t;
  if (t < 0.72727275f) {
    t -= 0.54545456f;
    return BounceF * t * t + 0.75f;
  }
  if (t < 0.90909094f) {
    t -= 0.8181818f;
    return BounceF * t * t + 0.9375f;
  }
  t -= 0.95454544f;
  return BounceF * t * t + 0.984375f;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine: return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return inPower(t, 2);
    case Ease::OutQuad: return outPower(t, 2);
    case Ease::InOutQuad: return inOutPower(t, 2, 2.0f);
    case Ease::InCubic: return inPower(t, 3);
    case Ease::OutCubic: return outPower(t, 3);
    case Ease::InOutCubic: return inOutPower(t, 3, 4.0f);
    case Ease::InQuart: return inPower(t, 4);
    case Ease::OutQuart: return outPower(t, 4);
    case Ease::InOutQuart: return inOutPower(t, 4, 8.0f);
    case Ease::InQuint: return inPower(t, 5);
    case Ease::OutQuint: return outPower(t, 5);
    case Ease::InOutQuint: return inOutPower(t, 5, 16.0f);
    // The power alone would give 2^-10, about 0.001, at the start, so 0 is answered exactly.
    case Ease::InExpo: return t == 0.0f ? 0.0f : pow2(10.0f * t - 10.0f);
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - pow2(-10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f) return 0.0f;
      if (t == 1.0f) return 1.0f;
      return t < 0.5f ? pow2(20.0f * t - 10.0f) / 2.0f : (2.0f - pow2(10.0f - 20.0f * t)) / 2.0f;
    // A t above 1 makes the root's argument negative and the result NaN.
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - powi(2.0f * t, 2))) / 2.0f
                      : (std::sqrt(1.0f - powi(2.0f - 2.0f * t, 2)) + 1.0f) / 2.0f;
    // The factors differ by 1, so the curve ends at 1; halfway it is 0.338 - 0.425, about -0.088,
    // the move backwards.
    case Ease::InBack: return BackC * t * t * t - BackA * t * t;
    case Ease::OutBack: return 1.0f + BackC * powi(t - 1.0f, 3) + BackA * powi(t - 1.0f, 2);
    case Ease::InOutBack:
      return t < 0.5f ? powi(2.0f * t, 2) * ((BackB + 1.0f) * 2.0f * t - BackB) / 2.0f
                      : (powi(2.0f * t - 2.0f, 2) * ((BackB + 1.0f) * (2.0f * t - 2.0f) + BackB) + 2.0f) / 2.0f;
    // Both ends are pinned because the sine does not vanish at 0: the formula there gives about
    // -0.0005.
    case Ease::InElastic:
      if (t == 0.0f) return 0.0f;
      if (t == 1.0f) return 1.0f;
      return -pow2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ElasticD);
    case Ease::OutElastic:
      if (t == 0.0f) return 0.0f;
      if (t == 1.0f) return 1.0f;
      return pow2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * ElasticD) + 1.0f;
    case Ease::InOutElastic:
      if (t == 0.0f) return 0.0f;
      if (t == 1.0f) return 1.0f;
      return t < 0.5f ? -(pow2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * ElasticE)) / 2.0f
                      : pow2(10.0f - 20.0f * t) * std::sin((20.0f * t - 11.125f) * ElasticE) / 2.0f + 1.0f;
    case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is not one of the enumerators, which then eases linearly.
  return t;
}

}  // namespace engine
