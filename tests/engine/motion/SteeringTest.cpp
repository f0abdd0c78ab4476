/*
 * Steers bodies through simulated fixed steps and checks how they travel, turn and stop. Small
 * driver behaviours stand in for game code: in each fixed update they ask for an acceleration,
 * hand it to the steering component, turn the body to its travel and record what they see. The
 * tests set up the object, advance the runtime, then judge the record. The driver's pointers have
 * to be filled in before the first step, because its update uses them unchecked.
 */
#include "engine/motion/Steering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/motion/Body.h"
#include "engine/motion/LinePath.h"
#include "engine/motion/PathFollower.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// Both points are projected before subtracting, so an offset that the projection removes does not
// count as distance.
float planeDistance(Vector3 a, Vector3 b) { return (Body::toMovementPlane(a) - Body::toMovementPlane(b)).magnitude(); }

// Drives a body along its path as the game's movers do each fixed step, and watches it.
struct Follower : MonoBehaviour {
  LinePath path;
  Body* body = nullptr;
  Steering* steering = nullptr;
  PathFollower* follower = nullptr;

  int steps = 0;
  int endStep = -1;  // the first step that saw the end reported
  Vector3 endPosition;
  Vector3 endVelocity;
  float topSpeed = 0.0f;
  // Starts at 1, the highest cosine there is, so std::min can only lower it.
  float worstFacing = 1.0f;  // least cosine between facing and travel
  float worstTilt = 0.0f;    // largest height of the forward axis
  float leastX = 1e9f;

  void fixedUpdate() override {
    ++steps;
    // The end is tested before this step steers, so the position and velocity kept are those the
    // earlier steps left. The endStep < 0 test latches the first report; setting endStep back to
    // -1 arms it again, as the reversing test does.
    if (endStep < 0 && follower->isAtEndOfPath(path)) {
      endStep = steps;
      endPosition = body->position();
      endVelocity = body->velocity();
    }
    steering->steer(follower->getSteering(path));
    steering->faceTravelDirection();
    Vector3 velocity = body->velocity();
    topSpeed = std::max(topSpeed, velocity.magnitude());
    // A velocity near zero has no dependable direction to compare with, so steps at rest are left
    // out of the facing and tilt records.
    if (velocity.magnitude() > 1e-3f) {
      Vector3 forward = transform()->forward();
      worstFacing = std::min(worstFacing, Vector3::dot(forward, velocity.normalized()));
      worstTilt = std::max(worstTilt, std::fabs(forward.y));
    }
    leastX = std::min(leastX, body->position().x);
  }
};

// Only the speed limit is set on the steering component; its radii and acceleration keep their
// defaults. The object is returned as its driver, through which a test reaches the path, the body
// and the recorded values.
Follower* makeFollower(Vector3 at, std::vector<Vector3> nodes, float maxVelocity) {
  GameObject* object = GameObject::create("Mover");
  object->transform()->setPosition(at);
  auto* body = object->addComponent<Body>();
  auto* steering = object->addComponent<Steering>();
  steering->maxVelocity = maxVelocity;
  auto* follower = object->addComponent<PathFollower>();
  auto* driver = object->addComponent<Follower>();
  driver->path.setNodes(std::move(nodes));
  driver->body = body;
  driver->steering = steering;
  driver->follower = follower;
  return driver;
}

struct PathCase {
  const char* name;
  std::vector<Vector3> nodes;
  bool reversed;
  float maxVelocity;
};

class FollowPathTest : public ::testing::TestWithParam<PathCase> {
 protected:
  RuntimeScope scope;
};

TEST_P(FollowPathTest, StopsOnTheEndNodeWithinItsSpeedFacingItsTravel) {
  const PathCase& c = GetParam();
  LinePath path(c.nodes);
  // The reversal happens on this local path, whose nodes are then copied into the mover, so a
  // reversed case also starts at its own first node.
  if (c.reversed) path.reverse();
  Follower* mover = makeFollower(path.nodes().front(), path.nodes(), c.maxVelocity);
  float radius = mover->steering->targetRadius;
  // Long enough for the path at full speed, with time to start and to stop.
  float seconds = path.length() / c.maxVelocity + 4.0f;
  // For TwoNodes this is 10 / 3 + 4, about 7.3 s.
  Runtime::advance(seconds);

  ASSERT_GE(mover->endStep, 1) << "the end was never reported";
  EXPECT_LT(planeDistance(mover->endPosition, path.endNode()), radius);
  EXPECT_EQ(mover->endVelocity, Vector3::zero());
  EXPECT_LE(mover->topSpeed, c.maxVelocity * (1.0f + 1e-6f));
  // ShorterThanLookAhead, 0.2 m long, is the one case this leaves out: it has no room to reach
  // full speed.
  if (path.length() > 4.0f) {
    EXPECT_GT(mover->topSpeed, c.maxVelocity * 0.9f) << "never got up to speed";
  }
  // A cosine of 0.9999 allows about 0.8 degrees between facing and travel.
  EXPECT_GT(mover->worstFacing, 0.9999f);
  EXPECT_LT(mover->worstTilt, 1e-5f);
  // Once there it stays, and the end stays reported.
  EXPECT_TRUE(mover->follower->isAtEndOfPath(mover->path));
  EXPECT_EQ(mover->body->position(), mover->endPosition);
}

// The shapes aim at places where progress along a path is ambiguous. CrossesItself runs its last
// leg back through (5, 0, 0) on its first leg, and DoublesBack covers x from 10 down to 2 a second
// time, so position alone cannot tell which leg the body is on. The lambda gives each case its own
// name in the test output.
INSTANTIATE_TEST_SUITE_P(
    Paths, FollowPathTest,
    testing::Values(PathCase{"TwoNodes", {{0, 0, 0}, {10, 0, 0}}, false, 3.0f},
                    PathCase{"TwoNodesReversed", {{0, 0, 0}, {10, 0, 0}}, true, 3.0f},
                    PathCase{"TwoNodesFast", {{-4, 0, 2}, {20, 0, -6}}, false, 12.0f},
                    PathCase{"Corner", {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}}, false, 3.0f},
                    PathCase{"ZigzagReversed", {{0, 0, 0}, {4, 0, 3}, {8, 0, 0}, {12, 0, 3}}, true, 2.5f},
                    PathCase{"CrossesItself", {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {5, 0, 5}, {5, 0, -5}}, false, 3.0f},
                    PathCase{"DoublesBack", {{0, 0, 0}, {10, 0, 0}, {2, 0, 0}}, false, 3.0f},
                    PathCase{"ShorterThanLookAhead", {{0, 0, 0}, {0.2f, 0, 0}}, false, 3.0f},
                    PathCase{"AboveTheGround", {{0, 2, 0}, {6, 2, 6}}, false, 3.0f}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(FollowPath, StartsWhereTheBodyIsOnThePath) {
  RuntimeScope scope;
  // The body starts 0.3 m beside the path with 4 m left to go. Starting from node 0 would mean at
  // least 10 / 3 = 3.33 s, already over the 3.2 s limit below.
  Follower* mover = makeFollower({6, 0, 0.3f}, {{0, 0, 0}, {10, 0, 0}}, 3.0f);
  Runtime::advance(5.0f);
  ASSERT_GE(mover->endStep, 1);
  EXPECT_GT(mover->leastX, 6.0f - 0.01f) << "went back towards node 0";
  // About 4 m at 3 m/s with the start and the stop: well under the time from node 0.
  EXPECT_LT(mover->endStep * Time::fixedDeltaTime(), 3.2f);
}

TEST(FollowPath, ReversingThePathAtItsEndStartsTheWayBack) {
  RuntimeScope scope;
  Follower* mover = makeFollower({0, 0, 0}, {{0, 0, 0}, {8, 0, 0}}, 4.0f);
  Runtime::advance(4.0f);
  ASSERT_GE(mover->endStep, 1);
  mover->path.reverse();
  // The body has not moved, but the same spot is now the start of the path, so the end must no
  // longer be reported.
  EXPECT_FALSE(mover->follower->isAtEndOfPath(mover->path));
  mover->endStep = -1;
  Runtime::advance(4.0f);
  ASSERT_GE(mover->endStep, 1);
  EXPECT_LT(planeDistance(mover->endPosition, {0, 0, 0}), mover->steering->targetRadius);
  EXPECT_LT(mover->transform()->forward().x, -0.9999f) << "faces the way it came back";
}

TEST(FollowPath, RunsTheSameEveryTime) {
  // Each call builds its own runtime scope and returns the position by value, so nothing carries
  // over to the second run. The path is about 10.5 m long and 1.7 s covers at most 5.1 m, so the
  // positions are compared while still under way.
  auto run = [] {
    RuntimeScope scope;
    Follower* mover = makeFollower({0, 0, 0}, {{0, 0, 0}, {5, 0, 1}, {7, 0, 6}}, 3.0f);
    Runtime::advance(1.7f);
    return mover->body->position();
  };
  Vector3 first = run();
  EXPECT_EQ(run(), first);
}

TEST(FollowPath, AnEmptyPathStopsTheBodyAndNeverEnds) {
  RuntimeScope scope;
  Follower* mover = makeFollower({0, 0, 0}, {}, 3.0f);
  // A starting velocity gives the steering something to cancel; a body already at rest would pass
  // without being stopped.
  mover->body->setVelocity({2, 0, 0});
  Runtime::advance(0.5f);
  EXPECT_EQ(mover->body->velocity(), Vector3::zero());
  EXPECT_EQ(mover->endStep, -1);
}

// Arrives at a fixed point, as a car closing up behind the one ahead does.
struct Arriver : MonoBehaviour {
  Vector3 target;
  Body* body = nullptr;
  Steering* steering = nullptr;
  std::vector<float> distances;
  std::vector<float> speeds;
  void fixedUpdate() override {
    steering->steer(steering->arrive(target));
    steering->faceTravelDirection();
    // Taken after steering in the same update, so distances[i] and speeds[i] belong to the same
    // step.
    distances.push_back(planeDistance(body->position(), target));
    speeds.push_back(body->velocity().magnitude());
  }
};

TEST(Arrive, SlowsInsideTheSlowRadiusAndStopsInsideTheTargetRadius) {
  RuntimeScope scope;
  GameObject* object = GameObject::create("Car");
  auto* body = object->addComponent<Body>();
  auto* steering = object->addComponent<Steering>();
  steering->maxVelocity = 4.0f;
  steering->maxAcceleration = 10.0f;
  steering->slowRadius = 3.0f;
  steering->targetRadius = 0.1f;
  auto* arriver = object->addComponent<Arriver>();
  arriver->target = {0, 0, 12};
  arriver->body = body;
  arriver->steering = steering;
  Runtime::advance(8.0f);

  ASSERT_FALSE(arriver->distances.empty());
  EXPECT_LT(arriver->distances.back(), 0.1f);
  EXPECT_EQ(body->velocity(), Vector3::zero());
  float top = 0.0f;
  for (std::size_t i = 0; i < arriver->speeds.size(); ++i) {
    top = std::max(top, arriver->speeds[i]);
    EXPECT_LE(arriver->speeds[i], 4.0f * (1.0f + 1e-6f));
    // Inside the slow radius the speed follows the distance left (with a short lag).
    if (i > 0 && arriver->distances[i - 1] < 3.0f) {
      // With 1.5 m left the limit is 4 * 1.5 / 3 + 0.5 = 2.5 m/s. The distance comes from the step
      // before, which allows for the lag.
      EXPECT_LT(arriver->speeds[i], 4.0f * arriver->distances[i - 1] / 3.0f + 0.5f);
    }
    // Velocity changes by at most maxAcceleration per second.
    if (i > 0 && arriver->speeds[i] > 0.0f) {
      // With steps of 0.02 s that is 0.2 m/s a step. The speeds[i] > 0 condition exempts the last
      // drop to zero.
      EXPECT_LE(std::fabs(arriver->speeds[i] - arriver->speeds[i - 1]), 10.0f * 0.02f + 1e-4f);
    }
  }
  // Shows that the car really got up to speed, without which the upper limits above would prove
  // little.
  EXPECT_GT(top, 3.9f);
  EXPECT_GT(object->transform()->forward().z, 0.9999f);
}

TEST(Steering, WithoutABodyDoesNothingAndSaysSoOnce) {
  RuntimeScope scope;
  // Captures from before the components exist, so the single error expected at the end covers
  // their creation and all five calls.
  LogCapture log;
  GameObject* object = GameObject::create("NoBody");
  auto* steering = object->addComponent<Steering>();
  auto* follower = object->addComponent<PathFollower>();
  LinePath path({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(follower->getSteering(path), Vector3::zero());
  EXPECT_EQ(steering->arrive({1, 0, 0}), Vector3::zero());
  steering->steer({1, 0, 0});
  steering->faceTravelDirection();
  EXPECT_FALSE(follower->isAtEndOfPath(path));
  EXPECT_EQ(log.count(LogType::Error, "has no Body"), 1u);
}

}  // namespace
}  // namespace engine
