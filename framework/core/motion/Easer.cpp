/*
 * Turns a kind of easing and a time into a curve value by handing the time to the engine. Apply
 * selects a method at run time, and that method names the engine curve, so calling the method
 * directly gives the same result. Nothing is stored, and t is passed on as it came, without a
 * clamp or a NaN test at this level.
 */
#include "framework/core/motion/Easer.h"

#include "engine/motion/Ease.h"

namespace Tamlib::Ease {

// The curves are the engine's, so the framework's easing and the engine's tweens give the
// same bits.
float Easer::Apply(EaseType ease, float t) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // kind that was added to EaseType but not here. A new kind needs its enumerator, a case and a
  // method.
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
  // Reached when ease holds a number without an enumerator, such as 13 made by a cast.
  return 0.0f;
}

// The two enumerations order their words differently: SineIn here is InSine in the engine. All
// curves share one signature, so mixing up In and Out still compiles and shows only in the motion.
float Easer::Linear(float t) { return engine::evaluateEase(engine::Ease::Linear, t); }
float Easer::SineIn(float t) { return engine::evaluateEase(engine::Ease::InSine, t); }
float Easer::SineOut(float t) { return engine::evaluateEase(engine::Ease::OutSine, t); }
float Easer::SineInOut(float t) { return engine::evaluateEase(engine::Ease::InOutSine, t); }
// The families from Quad to Quint stand for the powers 2 to 5. In the standard form the In curve
// is t to that power, so at t = 0.5 they give 0.25, 0.125, 0.0625 and 0.03125.
float Easer::QuadIn(float t) { return engine::evaluateEase(engine::Ease::InQuad, t); }
float Easer::QuadOut(float t) { return engine::evaluateEase(engine::Ease::OutQuad, t); }
float Easer::QuadInOut(float t) { return engine::evaluateEase(engine::Ease::InOutQuad, t); }
float Easer::CubicIn(float t) { return engine::evaluateEase(engine::Ease::InCubic, t); }
float Easer::CubicOut(float t) { return engine::evaluateEase(engine::Ease::OutCubic, t); }
float Easer::CubicInOut(float t) { return engine::evaluateEase(engine::Ease::InOutCubic, t); }
float Easer::QuartIn(float t) { return engine::evaluateEase(engine::Ease::InQuart, t); }
float Easer::QuartOut(float t) { return engine::evaluateEase(engine::Ease::OutQuart, t); }
float Easer::QuartInOut(float t) { return engine::evaluateEase(engine::Ease::InOutQuart, t); }
float Easer::QuintIn(float t) { return engine::evaluateEase(engine::Ease::InQuint, t); }
float Easer::QuintOut(float t) { return engine::evaluateEase(engine::Ease::OutQuint, t); }
float Easer::QuintInOut(float t) { return engine::evaluateEase(engine::Ease::InOutQuint, t); }
float Easer::ExpoIn(float t) { return engine::evaluateEase(engine::Ease::InExpo, t); }
float Easer::ExpoOut(float t) { return engine::evaluateEase(engine::Ease::OutExpo, t); }
float Easer::ExpoInOut(float t) { return engine::evaluateEase(engine::Ease::InOutExpo, t); }
// The standard form takes the root of 1 - t * t, which has no real value for t above 1. As t is
// not clamped here, callers should keep it within [0, 1].
float Easer::CircIn(float t) { return engine::evaluateEase(engine::Ease::InCirc, t); }
float Easer::CircOut(float t) { return engine::evaluateEase(engine::Ease::OutCirc, t); }
float Easer::CircInOut(float t) { return engine::evaluateEase(engine::Ease::InOutCirc, t); }
// Back and elastic curves are known for swinging outside the range from 0 to 1 on their way, so a
// caller must not use the result where a fraction is required, such as an index into a table.
float Easer::BackIn(float t) { return engine::evaluateEase(engine::Ease::InBack, t); }
float Easer::BackOut(float t) { return engine::evaluateEase(engine::Ease::OutBack, t); }
float Easer::BackInOut(float t) { return engine::evaluateEase(engine::Ease::InOutBack, t); }
float Easer::ElasticIn(float t) { return engine::evaluateEase(engine::Ease::InElastic, t); }
float Easer::ElasticOut(float t) { return engine::evaluateEase(engine::Ease::OutElastic, t); }
float Easer::ElasticInOut(float t) { return engine::evaluateEase(engine::Ease::InOutElastic, t); }
// The standard bounce touches 1 several times before the end. Judge the end of a motion by its
// time, not by the value reaching 1.
float Easer::BounceIn(float t) { return engine::evaluateEase(engine::Ease::InBounce, t); }
float Easer::BounceOut(float t) { return engine::evaluateEase(engine::Ease::OutBounce, t); }
float Easer::BounceInOut(float t) { return engine::evaluateEase(engine::Ease::InOutBounce, t); }

}  // namespace Tamlib::Ease
