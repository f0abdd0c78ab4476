#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/objects/MonoBehaviour.h"

namespace engine {

// The play state of one sound on an object. Playback runs on real time: each frame a
// playing source moves its position on by the frame's unscaled time. A clip that is not
// looped stops at its end and keeps its position there, so `timeSamples() == clip samples`
// tells that it played through.
class AudioSource : public MonoBehaviour {
 public:
  std::shared_ptr<AudioClip> clip() const { return m_clip; }
  // A new clip starts from its beginning, stopped.
  void setClip(std::shared_ptr<AudioClip> clip);

  float volume() const { return m_volume; }
  void setVolume(float volume) { m_volume = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume; }
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  // Plays from the beginning (without a clip nothing plays).
  void play();
  void stop();
  void pause();
  // Resumes a paused source where it was.
  void unPause();
  bool isPlaying() const { return m_playing; }
  bool isPaused() const { return m_paused; }

  int timeSamples() const { return static_cast<int>(m_position); }
  void setTimeSamples(int samples);
  float time() const;

  void awake() override;
  void update() override;

 private:
  std::shared_ptr<AudioClip> m_clip;
  float m_volume = 1.0f;
  bool m_playing = false;
  bool m_paused = false;
  double m_position = 0.0;
};

}  // namespace engine
