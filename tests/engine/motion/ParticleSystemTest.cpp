/*
 * Takes a non-looping particle system through activation, expiry, reactivation and a manual stop,
 * counting the stopped callback along the way. Playing ends after 1.0 s, and particles that live
 * 0.5 s are gone by 1.5 s, when the callback is due.
 */
#include "engine/motion/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

TEST(ParticleSystemLifeTest, AOneShotStaysAliveForItsParticlesThenReportsItStoppedOnce) {
  RuntimeScope scope;
  GameObject* object = GameObject::create("Touch");
  // Inactive before the component is added, so duration, lifetime and callback are all set before
  // play on awake can start it.
  object->setActive(false);
  auto* system = object->addComponent<ParticleSystem>();
  system->main.loop = false;
  system->main.duration = 1.0f;
  system->main.startLifetime = 0.5f;
  int stops = 0;
  system->setStoppedCallback([&stops] { ++stops; });
  EXPECT_FALSE(system->isAlive());

  object->setActive(true);
  EXPECT_TRUE(system->isPlaying()) << "plays on awake when its object becomes active";
  Runtime::advance(1.0f, 0.25f);
  EXPECT_TRUE(system->isStopped());
  EXPECT_TRUE(system->isAlive()) << "its last particles still live";
  EXPECT_EQ(stops, 0);
  Runtime::advance(0.5f, 0.25f);
  EXPECT_FALSE(system->isAlive());
  EXPECT_EQ(stops, 1);
  Runtime::advance(1.0f, 0.25f);
  EXPECT_EQ(stops, 1);

  object->setActive(false);
  object->setActive(true);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(stops, 1) << "deactivating reports nothing";
  system->stop();
  system->clear();
  EXPECT_FALSE(system->isAlive());
  EXPECT_EQ(stops, 2) << "clearing the particles of a stopped system ends it at once";
}

}  // namespace
}  // namespace engine
