#pragma once

#include "engine/base/Color.h"
#include "engine/objects/Component.h"

namespace engine {

// A particle emitter's play state and main settings; no particles are simulated headless.
// Play, pause and stop reach the child systems too unless told otherwise.
class ParticleSystem : public Component {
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
  // Stopping ends emission; clearing also forgets the elapsed time.
  void stop(bool withChildren = true);
  void clear(bool withChildren = true);
  bool isPlaying() const { return m_state == State::Playing; }
  bool isPaused() const { return m_state == State::Paused; }
  bool isStopped() const { return m_state == State::Stopped; }
  // Seconds played since the last play from the stopped state.
  float time() const { return m_time; }
  // Moves the play time on (called by whoever drives the effect).
  void simulate(float seconds);

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Action>
  void forEach(bool withChildren, Action action);
  State m_state = State::Stopped;
  float m_time = 0.0f;
};

}  // namespace engine
