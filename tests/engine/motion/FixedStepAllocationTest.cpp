/*
 * Checks that a running fixed-step simulation makes no heap allocations once it has settled. Eight
 * movers steer back and forth along their paths inside a large trigger while an allocation counter
 * is read before and after 600 frames. Their paths, steering and followers are wired together in
 * the test before the first step.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "engine/motion/Body.h"
#include "engine/motion/BoxCollider.h"
#include "engine/motion/LinePath.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/SphereCollider.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

struct Shuttle : MonoBehaviour {
  LinePath path;
  Steering* steering = nullptr;
  PathFollower* follower = nullptr;
  int legs = 0;
  // Turns the path round at its end before asking for steering, so the same step already heads
  // back. The pointers are used without a check and must be set before the first step.
  void fixedUpdate() override {
    if (follower->isAtEndOfPath(path)) {
      path.reverse();
      ++legs;
    }
    steering->steer(follower->getSteering(path));
    steering->faceTravelDirection();
  }
};

TEST(FixedStepAllocation, SteeringBodiesAndSteadyTriggersAllocateNothing) {
  RuntimeScope scope;
  // Movers shuttle inside one big trigger (a steady contact), past small triggers they never
  // reach, and reverse their paths at each end.
  GameObject* field = GameObject::create("Field");
  auto* area = field->addComponent<BoxCollider>();
  area->isTrigger = true;
  area->size = {100, 10, 100};
  for (int i = 0; i < 10; ++i) {
    GameObject* post = GameObject::create("Post");
    // The posts stand at z 30, while the movers' lanes reach z 17 at most: start 15, plus 2 at the
    // middle node.
    post->transform()->setPosition({-40.0f + 8.0f * i, 0, 30});
    post->addComponent<SphereCollider>()->isTrigger = true;
  }
  Shuttle* shuttles[8];
  for (int i = 0; i < 8; ++i) {
    GameObject* mover = GameObject::create("Mover");
    float z = -20.0f + 5.0f * i;
    mover->transform()->setPosition({-10, 0, z});
    mover->addComponent<Body>();
    mover->addComponent<SphereCollider>()->radius = 0.3f;
    auto* steering = mover->addComponent<Steering>();
    steering->maxVelocity = 4.0f + i;
    Shuttle* shuttle = mover->addComponent<Shuttle>();
    shuttle->path.setNodes({{-10, 0, z}, {0, 0, z + 2}, {10, 0, z}});
    shuttle->steering = steering;
    shuttle->follower = mover->addComponent<PathFollower>();
    shuttles[i] = shuttle;
  }
  // Warm up: first contacts, first legs.
  Runtime::advance(2.0f);

  // Taken after the warm-up, so that storage which grows on first use is not counted.
  std::uint64_t before = bench::allocationCount();
  for (int frame = 0; frame < 600; ++frame) Runtime::step(1.0f / 32.0f);
  // Read before the checks below, which keeps their own allocations out of the number.
  std::uint64_t allocations = bench::allocationCount() - before;

  EXPECT_EQ(allocations, 0u);
  // Shows that the movers did travel and turn; movers standing still could reach zero allocations
  // too. Turns made in the warm-up count as well.
  for (Shuttle* shuttle : shuttles) EXPECT_GE(shuttle->legs, 2);
}

}  // namespace
}  // namespace engine
