/*
 * Declares the kinds of easing and the functions that compute them. A caller that holds the kind
 * as data goes through Apply, and one that knows the curve in advance calls its method; both take
 * the elapsed time as a fraction, where 0 is the start and 1 the end. Everything is static, so no
 * object is needed.
 */
#pragma once


namespace Tamlib::Ease {

// The tens digit and above number the family, and the last digit is 0 for In, 1 for Out and 2 for
// InOut: CubicOut is 3 * 10 + 1 = 31. Linear has no variants. The values are explicit, so
// reordering the lines does not change a stored number.
enum class EaseType {
  Linear = 0,
  SineIn = 10, SineOut = 11, SineInOut = 12,
  QuadIn = 20, QuadOut = 21, QuadInOut = 22,
  CubicIn = 30, CubicOut = 31, CubicInOut = 32,
  QuartIn = 40, QuartOut = 41, QuartInOut = 42,
  QuintIn = 50, QuintOut = 51, QuintInOut = 52,
  ExpoIn = 60, ExpoOut = 61, ExpoInOut = 62,
  CircIn = 70, CircOut = 71, CircInOut = 72,
  BackIn = 80, BackOut = 81, BackInOut = 82,
  ElasticIn = 90, ElasticOut = 91, ElasticInOut = 92,
  BounceIn = 100, BounceOut = 101, BounceInOut = 102,
};

// The standard easing equations over a time that is not clamped.
class Easer {
 public:
  static constexpr float constantA = 1.70158f;
  // This value and constantC are written out as rounded numbers, so a change of constantA has to
  // be carried into both by hand.
  static constexpr float constantB = 2.5949094f;  // constantA * 1.525
  static constexpr float constantC = 2.70158f;    // constantA + 1
  static constexpr float constantD = 2.0943952f;  // 2 pi / 3
  static constexpr float constantE = 1.3962635f;  // 2 pi / 4.5
  static constexpr float constantF = 7.5625f;
  // constantF is the square of this number, 2.75 * 2.75 = 7.5625, so the two belong together.
  static constexpr float constantG = 2.75f;

  // A value outside the enumeration gives 0.
  static float Apply(EaseType ease, float time);

  static float Linear(float t);
  static float SineIn(float t);
  static float SineOut(float t);
  static float SineInOut(float t);
  static float QuadIn(float t);
  static float QuadOut(float t);
  static float QuadInOut(float t);
  static float CubicIn(float t);
  static float CubicOut(float t);
  static float CubicInOut(float t);
  static float QuartIn(float t);
  static float QuartOut(float t);
  static float QuartInOut(float t);
  static float QuintIn(float t);
  static float QuintOut(float t);
  static float QuintInOut(float t);
  static float ExpoIn(float t);
  static float ExpoOut(float t);
  static float ExpoInOut(float t);
  static float CircIn(float t);
  static float CircOut(float t);
  static float CircInOut(float t);
  static float BackIn(float t);
  static float BackOut(float t);
  static float BackInOut(float t);
  static float ElasticIn(float t);
  static float ElasticOut(float t);
  static float ElasticInOut(float t);
  static float BounceIn(float t);
  static float BounceOut(float t);
  static float BounceInOut(float t);
};

}  // namespace Tamlib::Ease
