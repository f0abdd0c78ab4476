/*
 * Simulates playback by moving a fractional sample position forward each update, in unscaled time.
 * Playing and paused are separate flags that these methods never set together, so unPause resumes
 * only what pause halted, while stop and setClip clear both and rewind.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/runtime/Time.h"

namespace engine {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  m_clip = std::move(clip);
  m_playing = m_paused = false;
  m_position = 0.0;
}

void AudioSource::play() {
  m_position = 0.0;
  m_paused = false;
  m_playing = m_clip != nullptr;
}

void AudioSource::stop() {
  m_playing = m_paused = false;
  m_position = 0.0;
}

void AudioSource::pause() {
  if (!m_playing) return;
  m_playing = false;
  m_paused = true;
}

void AudioSource::unPause() {
  if (!m_paused) return;
  m_paused = false;
  m_playing = true;
}

void AudioSource::setTimeSamples(int samples) {
  int end = m_clip ? m_clip->samples : 0;
  // Clamped to 0 up to the clip's sample count; without a clip the position is 0.
  m_position = samples < 0 ? 0 : samples > end ? end : samples;
}

float AudioSource::time() const {
  return m_clip && m_clip->frequency > 0 ? static_cast<float>(m_position / m_clip->frequency) : 0.0f;
}

void AudioSource::awake() {
  if (playOnAwake && m_clip) play();
}

void AudioSource::update() {
  if (!m_playing || !m_clip) return;
  m_position += static_cast<double>(Time::unscaledDeltaTime()) * m_clip->frequency;
  double end = m_clip->samples;
  if (m_position < end) return;
  // The remainder carries over the loop point: in a clip of 44100 samples, 44500 becomes 400. An
  // empty clip stops instead, as fmod by 0 gives NaN.
  if (loop && end > 0) {
    m_position = std::fmod(m_position, end);
  } else {
    m_position = end;
    m_playing = false;
  }
}

}  // namespace engine
