#include "engine/motion/ParticleSystem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {

template <class Action>
void ParticleSystem::forEach(bool withChildren, Action action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : gameObject()->getComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::play(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& system) {
    if (system.m_state == State::Stopped) system.m_time = 0.0f;
    system.m_state = State::Playing;
  });
}

void ParticleSystem::pause(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& system) {
    if (system.m_state == State::Playing) system.m_state = State::Paused;
  });
}

void ParticleSystem::stop(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& system) { system.m_state = State::Stopped; });
}

void ParticleSystem::clear(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& system) { system.m_time = 0.0f; });
}

void ParticleSystem::simulate(float seconds) {
  if (m_state != State::Playing) return;
  m_time += seconds * main.simulationSpeed;
  if (!main.loop && m_time >= main.duration) {
    m_time = main.duration;
    m_state = State::Stopped;
  }
}

}  // namespace engine
