/*
 * Checks the easing functions, a line mover stepped by hand, and a mover and a shaker that run on
 * engine frames. The easing and line mover tests are plain calls with a chosen time step. The
 * other two need a live host component, so their fixture opens a runtime and advances it frame by
 * frame. Completion is observed through callbacks or state queries, and positions are read between
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/motion/Easer.h"
#include "framework/core/motion/GameObjectMover.h"
#include "framework/core/motion/Mover.h"
#include "framework/core/motion/ObjectShaker.h"

namespace {

using engine::Vector3;
using Tamlib::Ease::Easer;
using Tamlib::Ease::EaseType;

// The table covers both halves of the in-out forms: QuadInOut gives 2 * 0.25 * 0.25 = 0.125 at
// 0.25 and the mirrored 1 - 0.125 = 0.875 at 0.75. Values cast from numbers outside the enum must
// give 0, not the unchanged time.
TEST(EaserTest, EndsThresholdsAndUnknownValues) {
  struct Case {
    EaseType ease;
    float time;
    float expected;
  } cases[] = {
      {EaseType::Linear, 0.3f, 0.3f},         {EaseType::SineIn, 1.0f, 1.0f},
      {EaseType::SineInOut, 0.5f, 0.5f},      {EaseType::QuadInOut, 0.25f, 0.125f},
      {EaseType::QuadInOut, 0.75f, 0.875f},   {EaseType::CubicOut, 0.5f, 0.875f},
      {EaseType::QuartIn, 0.5f, 0.0625f},     {EaseType::QuintInOut, 0.5f, 0.5f},
      {EaseType::ExpoIn, 0.0f, 0.0f},         {EaseType::ExpoOut, 1.0f, 1.0f},
      {EaseType::ExpoInOut, 0.25f, 0.015625f}, {EaseType::CircOut, 1.0f, 1.0f},
      {EaseType::CircInOut, 0.5f, 0.5f},      {EaseType::BackIn, 1.0f, 1.0f},
      {EaseType::BackOut, 0.0f, 0.0f},        {EaseType::BackInOut, 1.0f, 1.0f},
      {EaseType::ElasticIn, 0.0f, 0.0f},      {EaseType::ElasticOut, 1.0f, 1.0f},
      {EaseType::ElasticInOut, 0.5f, 0.5f},   {EaseType::BounceOut, 1.0f, 1.0f},
      {EaseType::BounceIn, 0.0f, 0.0f},       {EaseType::BounceInOut, 0.5f, 0.5f},
      // t exactly at the first threshold takes the second piece
      {EaseType::BounceOut, 0.36363637f, 7.5625f * (0.36363637f - 0.54545456f) * (0.36363637f - 0.54545456f) + 0.75f},
      {EaseType::BounceOut, 0.2f, 7.5625f * 0.04f},
      {static_cast<EaseType>(5), 0.5f, 0.0f},
      {static_cast<EaseType>(103), 0.5f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Easer::Apply(c.ease, c.time), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.time;
  // Compared without tolerance, since Apply must pass the time on to the named function unchanged.
  EXPECT_EQ(Easer::Apply(EaseType::BackOut, 0.7f), Easer::BackOut(0.7f));
  EXPECT_LT(Easer::BackIn(0.2f), 0.0f) << "back overshoots below 0; the input is not clamped";
}

using Report = std::pair<bool, Vector3>;

// Steps the mover a fixed number of times, even after it reports done, and returns the reports in
// order. The callback refers to the local list, so it is valid just for the duration of this call.
std::vector<Report> runMover(Tamlib::Mover& mover, int steps, float dt, const engine::AnimationCurve* curve = nullptr) {
  std::vector<Report> reports;
  for (int i = 0; i < steps; ++i) mover.update(dt, curve, nullptr, [&](bool done, Vector3 at) { reports.emplace_back(done, at); });
  return reports;
}

TEST(MoverTest, StepsAlongTheLineAndReportsTheEndAfterLandingOnIt) {
  Tamlib::Mover mover;
  mover.initialize({0, 0, 0}, {10, 0, 0}, 2.0f);
  std::vector<Report> reports = runMover(mover, 6, 0.5f);
  // The last argument of initialize is a duration: 0.5 s of 2 s is a quarter of the way, or 2.5
  // units. The fourth step lands on the end but still reports false; done follows one step later
  // and repeats on further updates.
  std::vector<std::pair<bool, float>> expected = {{false, 2.5f}, {false, 5.0f}, {false, 7.5f},
                                                  {false, 10.0f}, {true, 10.0f}, {true, 10.0f}};
  ASSERT_EQ(reports.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reports[i].first, expected[i].first) << i;
    EXPECT_NEAR(reports[i].second.x, expected[i].second, 1e-5f) << i;
  }
  // Six steps feed in 3 s, yet the move time stays at the 2 s the move needed.
  EXPECT_NEAR(mover.calvLastMoveTime(), 2.0f, 1e-6f);
}

TEST(MoverTest, ZeroLengthIsDoneAtOnceAndTheCurveOnlyReshapesThePlace) {
  Tamlib::Mover still;
  still.initialize({1, 2, 3}, {1, 2, 3}, 1.0f);
  // One step of 0.1 s is enough although the duration is 1 s, because start and end coincide.
  std::vector<Report> reports = runMover(still, 1, 0.1f);
  EXPECT_TRUE(reports[0].first);
  EXPECT_EQ(reports[0].second, (Vector3{1, 2, 3}));

  engine::AnimationCurve squash = engine::AnimationCurve::linear(0, 0, 1, 2);  // clamped to 1
  Tamlib::Mover shaped;
  shaped.initialize({0, 0, 0}, {0, 4, 0}, 1.0f);
  // Time runs 0.5, 1, then the finishing step. The curve yields 1 at 0.5 and 2 at 1, and the clamp
  // keeps the place at y = 4 in both.
  reports = runMover(shaped, 3, 0.5f, &squash);
  EXPECT_FALSE(reports[0].first);
  EXPECT_NEAR(reports[0].second.y, 4.0f, 1e-5f) << "curve value 1 at the half";
  EXPECT_FALSE(reports[1].first) << "the curve does not shorten the move";
  EXPECT_TRUE(reports[2].first);
}

// An empty component, there to be the host that the movers and shakers are given.
struct Host : engine::MonoBehaviour {};

class RoutineMotionTest : public ::testing::Test {
 protected:
  // Members are constructed before SetUp runs, so this first frame already includes the host.
  void SetUp() override { engine::Runtime::step(0.1f); }
  void frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) engine::Runtime::step(dt);
  }
  // Must stay above host: members are initialized in declaration order, and the host object is
  // created within this runtime scope.
  engine::RuntimeScope scope;
  Host* host = engine::GameObject::create("Host")->addComponent<Host>();
};

TEST_F(RoutineMotionTest, GameObjectMoverArrivesExactlyAndTurnsInHalfASecondForAQuarterTurn) {
  engine::Transform* target = engine::GameObject::create("Boat")->transform();
  Tamlib::GameObjectMover mover;
  std::vector<bool> reports;
  // 10 units at speed 10 take 1 s, and the 12 frames of 0.1 s below cover that plus the finishing
  // report. The target starts facing +z and has to face +x, a turn of 90 degrees.
  mover.move(host, target, {10, 0, 0}, 10.0f, false, [&](bool done) { reports.push_back(done); });
  EXPECT_TRUE(mover.isTurning());
  frames(4);
  EXPECT_TRUE(mover.isTurning()) << "a quarter turn takes 0.5 s";
  frames(2);
  EXPECT_FALSE(mover.isTurning());
  EXPECT_NEAR(target->forward().x, 1.0f, 1e-4f);
  frames(6);
  EXPECT_FALSE(mover.isMoving());
  EXPECT_EQ(target->position(), (Vector3{10, 0, 0}));
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back());
  // Unlike Mover, which repeats its done report on each further update, this mover must report
  // done a single time.
  EXPECT_EQ(std::count(reports.begin(), reports.end(), true), 1);

  reports.clear();
  mover.move(host, target, {10, 0, 0}, 10.0f, false, [&](bool done) { reports.push_back(done); });
  // No frame passes between the move and this check, so the first step has to run inside move
  // itself.
  EXPECT_EQ(reports, std::vector<bool>{true}) << "a zero move reports done in its first step";
}

TEST_F(RoutineMotionTest, CountedShakeRestsAfterEachShakeAndEndsAtTheOrigin) {
  // A fixed seed makes the random offsets repeatable; the check that the first shake leaves the
  // origin needs an offset other than zero.
  engine::Random::initState(7);
  host->transform()->setLocalPosition({1, 1, 0});
  Tamlib::ObjectShaker shaker;
  Tamlib::ObjectShaker::Data data;
  data.host = host;
  data.shakeDir = {1, 1, 0};
  data.shakeTime = 0.2f;
  data.count = 3;
  data.countInterval = 0.2f;
  shaker.run(data);
  EXPECT_TRUE(shaker.isShaking());
  EXPECT_NE(host->transform()->localPosition(), (Vector3{1, 1, 0})) << "the first shake moves at once";
  // Three shakes of 0.2 s, each with a rest of 0.2 s, need 1.2 s; 20 frames give 2 s.
  frames(20);
  EXPECT_FALSE(shaker.isShaking());
  EXPECT_EQ(host->transform()->localPosition(), (Vector3{1, 1, 0}));
}

TEST_F(RoutineMotionTest, EndlessShakeRunsUntilStopRestoresTheOrigin) {
  host->transform()->setLocalPosition({0, 5, 0});
  Tamlib::ObjectShaker shaker;
  Tamlib::ObjectShaker::Data data;
  data.host = host;
  data.shakeDir = {2, 2, 2};
  data.shakeTime = 0.3f;
  data.count = -1;
  shaker.run(data);
  // 5 s is many times the shake time of 0.3 s, so a count of -1 must keep it going.
  frames(50);
  EXPECT_TRUE(shaker.isShaking());
  Vector3 displaced = host->transform()->localPosition();
  // Offsets are measured from the origin, hence the 5 taken off y, and may reach at most the
  // shakeDir value of 2 on each axis.
  for (float axis : {displaced.x, displaced.y - 5.0f, displaced.z}) EXPECT_LE(std::abs(axis), 2.0f);
  shaker.stop();
  EXPECT_FALSE(shaker.isShaking());
  EXPECT_EQ(host->transform()->localPosition(), (Vector3{0, 5, 0}));
  frames(3);
  EXPECT_EQ(host->transform()->localPosition(), (Vector3{0, 5, 0})) << "no shake left running";

  engine::Object::destroyImmediate(host->gameObject());
  shaker.stop();  // host gone: nothing
}

}  // namespace
