/*
 * Keeps a play clock while emission lasts, then counts down the life of the particles left behind.
 * Play, pause, stop, clear and isAlive go through forEach to reach child systems, while update
 * feeds frame time to simulate for this system alone. Emission ends in endEmission, by stop or by
 * reaching the duration, and particlesGone then runs the stopped callback.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"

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
    // Resuming from a pause keeps the elapsed time; only a start from the stopped state rewinds
    // it.
    if (system.m_state == State::Stopped) system.m_time = 0.0f;
    system.m_state = State::Playing;
    // Particles left over from an earlier stop are dropped here without the stopped callback.
    system.m_particleLife = 0.0f;
  });
}

void ParticleSystem::pause(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& system) {
    if (system.m_state == State::Playing) system.m_state = State::Paused;
  });
}

void ParticleSystem::stop(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& system) {
    // A second stop must not refill the remaining particle life.
    if (system.m_state != State::Stopped) system.endEmission();
  });
}

void ParticleSystem::clear(bool withChildren) {
  forEach(withChildren, [](ParticleSystem& system) {
    system.m_time = 0.0f;
    if (system.m_state == State::Stopped && system.m_particleLife > 0.0f) system.particlesGone();
  });
}

bool ParticleSystem::isAlive(bool withChildren) {
  bool alive = false;
  forEach(withChildren, [&alive](ParticleSystem& system) {
    alive = alive || system.m_state != State::Stopped || system.m_particleLife > 0.0f;
  });
  return alive;
}

void ParticleSystem::simulate(float seconds) {
  // The negated test turns away NaN as well as zero and negative times.
  if (m_state == State::Paused || !(seconds > 0.0f)) return;
  float step = seconds * main.simulationSpeed;
  // With duration 5, time 4.9 and step 0.3, the clock reaches 5.2 and is set back to 5; the
  // remaining 0.2 ages the particles.
  if (m_state == State::Playing) {
    m_time += step;
    if (main.loop || m_time < main.duration) return;
    // The emission ended within this step; the rest of it ages the particles.
    step = m_time - main.duration;
    m_time = main.duration;
    endEmission();
  }
  if (m_particleLife <= 0.0f) return;
  m_particleLife -= step;
  if (m_particleLife <= 0.0f) particlesGone();
}

void ParticleSystem::endEmission() {
  m_state = State::Stopped;
  m_particleLife = main.startLifetime;
  if (m_particleLife <= 0.0f) particlesGone();
}

void ParticleSystem::particlesGone() {
  // Zeroed before the callback runs, so a play or stop made inside it is not overwritten
  // afterwards.
  m_particleLife = 0.0f;
  // A copy: the callback may set another one.
  std::function<void()> callback = m_stopped;
  if (callback) callback();
}

void ParticleSystem::onEnable() {
  if (main.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  m_state = State::Stopped;
  m_time = 0.0f;
  m_particleLife = 0.0f;
}

void ParticleSystem::update() { simulate(Time::deltaTime()); }

}  // namespace engine
