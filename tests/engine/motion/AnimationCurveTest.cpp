/*
 * Checks how animation curves evaluate and keep their keys, and how particle systems play, pause,
 * stop and run out. The curve tests need no engine; the particle test sets up a runtime and drives
 * time itself through simulate().
 */
#include "engine/motion/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/motion/ParticleSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Between keys the value is a cubic Hermite blend. Ease in out at 0.1 gives 3 * 0.01 - 2 * 0.001 =
// 0.028. The second segment of the three keys runs from 1 to 3 with slopes 1 and 2, so its middle
// is 0.5 + 0.125 + 1.5 - 0.25 = 1.875. An infinite slope holds the left key's value up to the next
// key.
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  } cases[] = {
      {"empty", AnimationCurve{}, 0.5f, 0.0f},
      {"linear middle", AnimationCurve::linear(0, 0, 2, 4), 0.5f, 1.0f},
      {"linear before", AnimationCurve::linear(0, 1, 1, 3), -1.0f, 1.0f},
      {"linear after", AnimationCurve::linear(0, 1, 1, 3), 5.0f, 3.0f},
      {"ease in out middle", AnimationCurve::easeInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in out slow start", AnimationCurve::easeInOut(0, 0, 1, 1), 0.1f, 0.028f},
      {"constant", AnimationCurve::constant(0, 1, 7), 0.3f, 7.0f},
      {"step", AnimationCurve{Keyframe{0, 1, 0, std::numeric_limits<float>::infinity()}, Keyframe{1, 2, 0, 0}}, 0.9f, 1.0f},
      {"three keys, second segment", AnimationCurve{Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 1}, Keyframe{2, 3, 2, 2}}, 1.5f, 1.875f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.evaluate(c.time), c.expected, 1e-4f) << c.what;
}

TEST(AnimationCurveTest, KeysStaySortedAndATakenTimeIsRefused) {
  AnimationCurve curve;
  EXPECT_EQ(curve.addKey(1.0f, 5.0f), 0);
  // The returned index is the sorted place: time 0 goes before the key at 1, which moves to index
  // 1.
  EXPECT_EQ(curve.addKey(0.0f, 3.0f), 0);
  EXPECT_EQ(curve.addKey(1.0f, 9.0f), -1);
  EXPECT_EQ(curve.keys()[1].value, 5.0f);
  // An index out of range is ignored, so just the next call removes a key.
  curve.removeKey(7);
  curve.removeKey(0);
  EXPECT_EQ(curve.length(), 1);
}

TEST(ParticleSystemTest, PlayPauseStopReachChildrenAndAOneShotEnds) {
  engine::RuntimeScope scope;
  auto* root = engine::GameObject::create("Effect");
  auto* child = engine::GameObject::create("Spark", root->transform());
  auto* system = root->addComponent<engine::ParticleSystem>();
  auto* spark = child->addComponent<engine::ParticleSystem>();
  system->main.loop = false;
  system->main.duration = 1.0f;
  system->play();
  EXPECT_TRUE(spark->isPlaying());
  // With false the pause stays on this system and leaves the child playing.
  system->pause(false);
  EXPECT_TRUE(system->isPaused());
  EXPECT_TRUE(spark->isPlaying());
  system->play();
  // Two seconds pass the one-second duration; without looping the system stops and its time is
  // held at 1.
  system->simulate(2.0f);
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(system->time(), 1.0f);
  spark->simulate(2.0f);
  EXPECT_TRUE(spark->isPlaying()) << "a looping system plays on";
  // The root has already stopped by itself, yet its stop() must still reach the playing child.
  system->stop();
  EXPECT_TRUE(spark->isStopped());
}

}  // namespace
