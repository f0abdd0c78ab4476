/*
 * Compares the ballistic helpers with values worked out by hand. Gravity is global engine state,
 * so the fixture sets it to 10 downwards before a test, which keeps the expected numbers round,
 * and puts 9.81 back afterwards so that later tests are unaffected. Angles go in and come out in
 * degrees.
 */
#include "framework/core/motion/HelperTrajectory.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/motion/Physics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::Vector3;
using Tamlib::HelperTrajectory;

class HelperTrajectoryTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Physics::setGravity({0.0f, -10.0f, 0.0f}); }
  void TearDown() override { engine::Physics::setGravity({0.0f, -9.81f, 0.0f}); }
};

TEST_F(HelperTrajectoryTest, PathSamplesEvenlyOverTheTotalTime) {
  // Three points over 2 s include both ends, so the spacing is 2 / (3 - 1) = 1 s.
  auto path = HelperTrajectory::GetTrajectoryPath({1.0f, 10.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, 3, 2.0f);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path[0], Vector3(0.0f, 5.0f, 0.0f));
  EXPECT_EQ(path[1], Vector3(1.0f, 10.0f, 0.0f));  // t = 1: 5 + 10 - 5
  EXPECT_EQ(path[2], Vector3(2.0f, 5.0f, 0.0f));   // t = 2: 5 + 20 - 20
  EXPECT_EQ(HelperTrajectory::pathPointsList(), path);
}

TEST_F(HelperTrajectoryTest, FlightTimesAndRangeOfA45DegreeLaunch) {
  Vector3 velocity(0.0f, 0.0f, 10.0f);  // only its length counts
  // Speed 10 at 30 degrees rises at 10 * sin 30 = 5, so the apex comes after 5 / 10 = 0.5 s and
  // launch height again after 1 s.
  EXPECT_NEAR(HelperTrajectory::TimeToReachApex(velocity, 30.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(HelperTrajectory::TimeToReachTarget(velocity, 30.0f, 0.0f, 0.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(HelperTrajectory::GetMaxRange(velocity, 45.0f, 0.0f, 0.0f), 10.0f, 1e-4f);
}

TEST_F(HelperTrajectoryTest, AngleForATargetAndNaNOutOfReach) {
  // At speed 10 the farthest level target is 10 away, reached at 45 degrees on both arcs.
  EXPECT_NEAR(HelperTrajectory::GetAngle(10.0f, Vector3::zero(), {0.0f, 0.0f, 10.0f}, false), 45.0f, 1e-3f);
  float low = HelperTrajectory::GetAngle(10.0f, Vector3::zero(), {5.0f, 0.0f, 0.0f}, false);
  float high = HelperTrajectory::GetAngle(10.0f, Vector3::zero(), {5.0f, 0.0f, 0.0f}, true);
  // Distance 5 needs sin(2a) = 10 * 5 / 100 = 0.5, so 2a is 30 or 150 and the two arcs start at 15
  // and 75 degrees.
  EXPECT_NEAR(low + high, 90.0f, 1e-3f);
  EXPECT_NEAR(low, 15.0f, 1e-3f);
  EXPECT_TRUE(std::isnan(HelperTrajectory::GetAngle(10.0f, Vector3::zero(), {20.0f, 0.0f, 0.0f}, false)));
}

TEST_F(HelperTrajectoryTest, VelocityAlongTheForwardAxisReachesTheTarget) {
  engine::RuntimeScope engine;
  engine::GameObject* launcher = engine::GameObject::create("launcher");
  Vector3 velocity =
      HelperTrajectory::GetVelocityWithAngleAndTarget(*launcher->transform(), {0.0f, 0.0f, 10.0f}, 45.0f);
  // The speed is sqrt(10 * 10 / sin 90) = 10, and all of it lies along forward, not just the
  // horizontal share of 7.07.
  EXPECT_NEAR(velocity.z, 10.0f, 1e-4f);
  EXPECT_NEAR(velocity.x, 0.0f, 1e-6f);
}

}  // namespace
