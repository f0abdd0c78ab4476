#include "engine/audio/AudioMiddleware.h"

#include <algorithm>

namespace engine {
namespace {
float g_masterVolume = 1.0f;
float g_playListMasterVolume = 1.0f;
}  // namespace

float AudioMiddleware::masterVolume() { return g_masterVolume; }

void AudioMiddleware::setMasterVolume(float volume) { g_masterVolume = std::clamp(volume, 0.0f, 1.0f); }

float AudioMiddleware::playListMasterVolume() { return g_playListMasterVolume; }

void AudioMiddleware::setPlayListMasterVolume(float volume) {
  g_playListMasterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMiddleware::reset() {
  g_masterVolume = 1.0f;
  g_playListMasterVolume = 1.0f;
}

}  // namespace engine
