#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/objects/MonoBehaviour.h"

namespace engine {

// A particle emitter's play state and main settings; no particles are simulated headless,
// but their life is: particles live on for the start lifetime after emission ends.
//
// A system with playOnAwake starts playing each time its object becomes active (and
// forgets everything when it is deactivated). While playing, paused or with particles
// still alive, it moves on by the frame's scaled delta time times the simulation speed, in
// the behaviours' update; simulate moves it on by hand. A one-shot system (no loop) ends
// its emission at its duration. Play, pause and stop reach the child systems too unless
// told otherwise.
class ParticleSystem : public MonoBehaviour {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
  };

  MainModule main;

  void play(bool withChildren = true);
  void pause(bool withChildren = true);
  // Stopping ends emission (the particles live out their lifetime); clearing removes the
  // particles and forgets the elapsed time.
  void stop(bool withChildren = true);
  void clear(bool withChildren = true);
  bool isPlaying() const { return m_state == State::Playing; }
  bool isPaused() const { return m_state == State::Paused; }
  bool isStopped() const { return m_state == State::Stopped; }
  // Emitting, paused, or stopped with particles still alive (this system and, with
  // withChildren, any child system).
  bool isAlive(bool withChildren = true);
  // Seconds played since the last play from the stopped state.
  float time() const { return m_time; }
  // Moves the play time (and the life of stopped particles) on.
  void simulate(float seconds);

  // Called once each time the system has stopped and its last particle has gone (at once
  // when stopping a system with no particle lifetime, or clearing a stopped one whose
  // particles were still alive); not when the object is deactivated.
  void setStoppedCallback(std::function<void()> callback) { m_stopped = std::move(callback); }

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Action>
  void forEach(bool withChildren, Action action);
  // Emission ended: the particles now live out their lifetime.
  void endEmission();
  void particlesGone();

  State m_state = State::Stopped;
  float m_time = 0.0f;
  float m_particleLife = 0.0f;  // seconds the stopped system's particles still live
  std::function<void()> m_stopped;
};

}  // namespace engine
