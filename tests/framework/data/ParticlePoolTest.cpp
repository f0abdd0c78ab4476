/*
 * Checks how a particle pool shows its effect and ends timed plays. The fixture puts two particle
 * systems of different lengths under one root and gives them to the pool, which keeps them hidden
 * until play. The tests then step the runtime by quarter seconds and watch whether the systems are
 * active and how often the pool handed itself back.
 */
#include "framework/data/ParticlePool.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"

namespace {

// Counts the hand-backs that a timed play ends with.
class CountingParticlePool : public Tamlib::ParticlePool {
 public:
  int pushes = 0;

 protected:
  void pushPool() override {
    ++pushes;
    // The base version still runs, so counting does not change what a hand-back does.
    ParticlePool::pushPool();
  }
};

class ParticlePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* root = engine::GameObject::create("Splash");
    pool = root->addComponent<CountingParticlePool>();
    // Two lengths are needed to tell waiting for the longest system from waiting for the first or
    // the shortest.
    for (float duration : {0.5f, 1.0f}) {
      engine::GameObject* child = engine::GameObject::create("Burst");
      child->transform()->setParent(root->transform(), false);
      auto* system = child->addComponent<engine::ParticleSystem>();
      system->main.duration = duration;
      systems.push_back(system);
    }
    pool->setParticleSystems(systems);
  }

  bool shown() const { return systems[0]->gameObject()->activeSelf() && systems[1]->gameObject()->activeSelf(); }
  // This is not the opposite of shown: with one system on and the other off both are false, so a
  // half-hidden effect fails either check.
  bool hidden() const { return !systems[0]->gameObject()->activeSelf() && !systems[1]->gameObject()->activeSelf(); }
  void run(float seconds) {
    // A quarter is exact in binary, so run(0.75f) takes exactly three steps.
    for (float t = 0.0f; t < seconds; t += 0.25f) engine::Runtime::step(0.25f);
  }

  engine::RuntimeScope scope;
  CountingParticlePool* pool = nullptr;
  std::vector<engine::ParticleSystem*> systems;
};

TEST_F(ParticlePoolTest, TheEffectIsHiddenUntilPlayedAtItsPosition) {
  EXPECT_TRUE(hidden());
  pool->play({3.0f, 0.0f, -2.0f}, Tamlib::ParticlePool::ePlay::None);
  EXPECT_TRUE(shown());
  EXPECT_EQ(pool->transform()->position(), (engine::Vector3{3.0f, 0.0f, -2.0f}));
  run(5.0f);
  EXPECT_TRUE(shown()) << "an untimed play keeps showing";
}

TEST_F(ParticlePoolTest, TimedPlaysEndAfterTheLongestDuration) {
  struct Case {
    Tamlib::ParticlePool::ePlay mode;
    int pushes;
  };
  for (const Case& c : {Case{Tamlib::ParticlePool::ePlay::AutoStop, 0},
                        Case{Tamlib::ParticlePool::ePlay::AutoDestroy, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    pool->pushes = 0;
    pool->play({}, c.mode);
    run(0.75f);
    EXPECT_TRUE(shown()) << "the 1 s system is still running";
    // This brings the time to 1.25 s, past the longer duration of 1 s.
    run(0.5f);
    EXPECT_TRUE(hidden());
    // Both modes hide the effect, but AutoDestroy alone also hands the pool back, and does so
    // once.
    EXPECT_EQ(pool->pushes, c.pushes);
  }
}

}  // namespace
