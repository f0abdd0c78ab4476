// The engine's tweens and the framework's easing functions must shape motion alike, to the
// bit: game code mixes both (a tween beside an Easer-driven move) and expects one curve.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/motion/Ease.h"
#include "framework/core/motion/Easer.h"

namespace {

using Tamlib::Ease::EaseType;

// One curve under its two names: the tween enum puts the direction first, the easer enum puts it
// last. The text name is used to label failures.
struct Pair {
  const char* name;
  engine::Ease tween;
  EaseType easer;
};

// Matched by hand rather than by enum value, so the two enums may number their entries
// differently. The test sees just what is listed here, and a new ease needs its own row to be
// covered.
constexpr Pair pairs[] = {
    {"Linear", engine::Ease::Linear, EaseType::Linear},
    {"InSine", engine::Ease::InSine, EaseType::SineIn},
    {"OutSine", engine::Ease::OutSine, EaseType::SineOut},
    {"InOutSine", engine::Ease::InOutSine, EaseType::SineInOut},
    {"InQuad", engine::Ease::InQuad, EaseType::QuadIn},
    {"OutQuad", engine::Ease::OutQuad, EaseType::QuadOut},
    {"InOutQuad", engine::Ease::InOutQuad, EaseType::QuadInOut},
    {"InCubic", engine::Ease::InCubic, EaseType::CubicIn},
    {"OutCubic", engine::Ease::OutCubic, EaseType::CubicOut},
    {"InOutCubic", engine::Ease::InOutCubic, EaseType::CubicInOut},
    {"InQuart", engine::Ease::InQuart, EaseType::QuartIn},
    {"OutQuart", engine::Ease::OutQuart, EaseType::QuartOut},
    {"InOutQuart", engine::Ease::InOutQuart, EaseType::QuartInOut},
    {"InQuint", engine::Ease::InQuint, EaseType::QuintIn},
    {"OutQuint", engine::Ease::OutQuint, EaseType::QuintOut},
    {"InOutQuint", engine::Ease::InOutQuint, EaseType::QuintInOut},
    {"InExpo", engine::Ease::InExpo, EaseType::ExpoIn},
    {"OutExpo", engine::Ease::OutExpo, EaseType::ExpoOut},
    {"InOutExpo", engine::Ease::InOutExpo, EaseType::ExpoInOut},
    {"InCirc", engine::Ease::InCirc, EaseType::CircIn},
    {"OutCirc", engine::Ease::OutCirc, EaseType::CircOut},
    {"InOutCirc", engine::Ease::InOutCirc, EaseType::CircInOut},
    {"InBack", engine::Ease::InBack, EaseType::BackIn},
    {"OutBack", engine::Ease::OutBack, EaseType::BackOut},
    {"InOutBack", engine::Ease::InOutBack, EaseType::BackInOut},
    {"InElastic", engine::Ease::InElastic, EaseType::ElasticIn},
    {"OutElastic", engine::Ease::OutElastic, EaseType::ElasticOut},
    {"InOutElastic", engine::Ease::InOutElastic, EaseType::ElasticInOut},
    {"InBounce", engine::Ease::InBounce, EaseType::BounceIn},
    {"OutBounce", engine::Ease::OutBounce, EaseType::BounceOut},
    {"InOutBounce", engine::Ease::InOutBounce, EaseType::BounceInOut},
};

// Samples each pair at the same times and compares raw float bits. A tolerance would accept
// formulas that are equal on paper but round differently. Among the times, 0.625 / 1.5 is the 20th
// frame of a 1.5 s tween and 0.03125 / 0.2 is the first frame of a 0.2 s one.
TEST(TweenEaseAgreementTest, EveryTweenEaseGivesTheFrameworkEasersBits) {
  // The ends, the middle, the branch points of the in-out and bounce forms, and the time
  // fractions of 1/32 s frames over common durations.
  const float times[] = {0.0f,   1.0f,        0.5f,        0.25f,       0.75f,       0.0625f,
                         0.125f, 0.36363637f, 0.72727275f, 0.90909094f, 0.1f,        0.3f,
                         0.7f,   0.9f,        0.625f / 1.5f, 0.03125f / 0.2f, 0.99f, 0.01f};
  // Both traces are attached to each failure, and EXPECT lets the loops run on, so one run lists
  // every ease and time that disagrees.
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    for (float t : times) {
      SCOPED_TRACE(t);
      // Comparing as integers is stricter than ==: 0.0f and -0.0f are equal as floats but differ
      // in their sign bit.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(engine::evaluateEase(pair.tween, t)),
                std::bit_cast<std::uint32_t>(Tamlib::Ease::Easer::Apply(pair.easer, t)));
    }
  }
}

}  // namespace
