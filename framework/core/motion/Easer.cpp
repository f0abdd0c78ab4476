#include "framework/core/motion/Easer.h"

#include <cmath>

namespace Tamlib::Ease {

namespace {
constexpr float pi = 3.1415927f;
float pow2(float exponent) { return std::pow(2.0f, exponent); }
float powi(float base, int exponent) {
  float result = 1.0f;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}
}  // namespace

float Easer::Apply(EaseType ease, float t) {
  switch (ease) {
    case EaseType::Linear: return Linear(t);
    case EaseType::SineIn: return SineIn(t);
    case EaseType::SineOut: return SineOut(t);
    case EaseType::SineInOut: return SineInOut(t);
    case EaseType::QuadIn: return QuadIn(t);
    case EaseType::QuadOut: return QuadOut(t);
    case EaseType::QuadInOut: return QuadInOut(t);
    case EaseType::CubicIn: return CubicIn(t);
    case EaseType::CubicOut: return CubicOut(t);
    case EaseType::CubicInOut: return CubicInOut(t);
    case EaseType::QuartIn: return QuartIn(t);
    case EaseType::QuartOut: return QuartOut(t);
    case EaseType::QuartInOut: return QuartInOut(t);
    case EaseType::QuintIn: return QuintIn(t);
    case EaseType::QuintOut: return QuintOut(t);
    case EaseType::QuintInOut: return QuintInOut(t);
    case EaseType::ExpoIn: return ExpoIn(t);
    case EaseType::ExpoOut: return ExpoOut(t);
    case EaseType::ExpoInOut: return ExpoInOut(t);
    case EaseType::CircIn: return CircIn(t);
    case EaseType::CircOut: return CircOut(t);
    case EaseType::CircInOut: return CircInOut(t);
    case EaseType::BackIn: return BackIn(t);
    case EaseType::BackOut: return BackOut(t);
    case EaseType::BackInOut: return BackInOut(t);
    case EaseType::ElasticIn: return ElasticIn(t);
    case EaseType::ElasticOut: return ElasticOut(t);
    case EaseType::ElasticInOut: return ElasticInOut(t);
    case EaseType::BounceIn: return BounceIn(t);
    case EaseType::BounceOut: return BounceOut(t);
    case EaseType::BounceInOut: return BounceInOut(t);
  }
  return 0.0f;
}

float Easer::Linear(float t) { return t; }
float Easer::SineIn(float t) { return 1.0f - std::cos(t * pi / 2.0f); }
float Easer::SineOut(float t) { return std::sin(t * pi / 2.0f); }
float Easer::SineInOut(float t) { return -(std::cos(pi * t) - 1.0f) / 2.0f; }

float Easer::QuadIn(float t) { return powi(t, 2); }
float Easer::QuadOut(float t) { return 1.0f - powi(1.0f - t, 2); }
float Easer::QuadInOut(float t) { return t < 0.5f ? 2.0f * powi(t, 2) : 1.0f - powi(2.0f - 2.0f * t, 2) / 2.0f; }
float Easer::CubicIn(float t) { return powi(t, 3); }
float Easer::CubicOut(float t) { return 1.0f - powi(1.0f - t, 3); }
float Easer::CubicInOut(float t) { return t < 0.5f ? 4.0f * powi(t, 3) : 1.0f - powi(2.0f - 2.0f * t, 3) / 2.0f; }
float Easer::QuartIn(float t) { return powi(t, 4); }
float Easer::QuartOut(float t) { return 1.0f - powi(1.0f - t, 4); }
float Easer::QuartInOut(float t) { return t < 0.5f ? 8.0f * powi(t, 4) : 1.0f - powi(2.0f - 2.0f * t, 4) / 2.0f; }
float Easer::QuintIn(float t) { return powi(t, 5); }
float Easer::QuintOut(float t) { return 1.0f - powi(1.0f - t, 5); }
float Easer::QuintInOut(float t) { return t < 0.5f ? 16.0f * powi(t, 5) : 1.0f - powi(2.0f - 2.0f * t, 5) / 2.0f; }

float Easer::ExpoIn(float t) { return t == 0.0f ? 0.0f : pow2(10.0f * t - 10.0f); }
float Easer::ExpoOut(float t) { return t == 1.0f ? 1.0f : 1.0f - pow2(-10.0f * t); }
float Easer::ExpoInOut(float t) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return t < 0.5f ? pow2(20.0f * t - 10.0f) / 2.0f : (2.0f - pow2(10.0f - 20.0f * t)) / 2.0f;
}

float Easer::CircIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float Easer::CircOut(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float Easer::CircInOut(float t) {
  return t < 0.5f ? (1.0f - std::sqrt(1.0f - powi(2.0f * t, 2))) / 2.0f
                  : (std::sqrt(1.0f - powi(2.0f - 2.0f * t, 2)) + 1.0f) / 2.0f;
}

float Easer::BackIn(float t) { return constantC * t * t * t - constantA * t * t; }
float Easer::BackOut(float t) { return 1.0f + constantC * powi(t - 1.0f, 3) + constantA * powi(t - 1.0f, 2); }
float Easer::BackInOut(float t) {
  constexpr float B = constantB;
  return t < 0.5f ? powi(2.0f * t, 2) * ((B + 1.0f) * 2.0f * t - B) / 2.0f
                  : (powi(2.0f * t - 2.0f, 2) * ((B + 1.0f) * (2.0f * t - 2.0f) + B) + 2.0f) / 2.0f;
}

float Easer::ElasticIn(float t) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return -pow2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * constantD);
}
float Easer::ElasticOut(float t) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return pow2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * constantD) + 1.0f;
}
float Easer::ElasticInOut(float t) {
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return t < 0.5f ? -(pow2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * constantE)) / 2.0f
                  : pow2(10.0f - 20.0f * t) * std::sin((20.0f * t - 11.125f) * constantE) / 2.0f + 1.0f;
}

float Easer::BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }
float Easer::BounceOut(float t) {
  constexpr float F = constantF;
  if (t < 0.36363637f) return F * t * t;
  if (t < 0.72727275f) {
    t -= 0.54545456f;
    return F * t * t + 0.75f;
  }
  if (t < 0.90909094f) {
    t -= 0.8181818f;
    return F * t * t + 0.9375f;
  }
  t -= 0.95454544f;
  return F * t * t + 0.984375f;
}
float Easer::BounceInOut(float t) {
  return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
}

}  // namespace Tamlib::Ease
