/*
 * Shows a group of particle systems at a position by activating their objects, and hides them by
 * deactivating those objects. The two timed modes share one wait, as long as the longest system's
 * main duration, and differ in how they end.
 */
#include "framework/data/ParticlePool.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Tamlib {

void ParticlePool::setParticleSystems(std::vector<engine::ParticleSystem*> systems) {
  m_particleSystems.assign(systems.begin(), systems.end());
  // The systems stay hidden until play activates them.
  setActiveParticle(false);
}

void ParticlePool::play(engine::Vector3 position, ePlay playStatus) {
  transform()->setPosition(position);
  setActiveParticle(true);
  switch (playStatus) {
    case ePlay::AutoStop: engine::startCoroutine(*this, coAutoStop()); break;
    case ePlay::AutoDestroy: engine::startCoroutine(*this, coAutoDestroy()); break;
    case ePlay::None: break;
  }
}

void ParticlePool::pushPool() { setActiveParticle(false); }

void ParticlePool::setActiveParticle(bool active) {
  for (const auto& system : m_particleSystems) {
    if (system) system->gameObject()->setActive(active);
  }
}

float ParticlePool::getPlayTime() const {
  float longest = 0.0f;
  for (const auto& system : m_particleSystems) {
    if (system) longest = std::max(longest, system->main.duration);
  }
  // Durations of 1.5, 3 and 2 seconds give 3; with no live system the result is 0.
  return longest;
}

engine::Routine ParticlePool::coWaitPlayEnd() { co_await engine::waitSeconds(getPlayTime()); }

engine::Routine ParticlePool::coAutoStop() {
  co_await coWaitPlayEnd();
  // Only the systems' objects are switched off here; Dispose is not called.
  setActiveParticle(false);
}

engine::Routine ParticlePool::coAutoDestroy() {
  co_await coWaitPlayEnd();
  Dispose();
}

}  // namespace Tamlib
