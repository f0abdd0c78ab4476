#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/MonoBehaviour.h"

namespace Tamlib {

enum class SoundType { Bgm = 0, SE = 1 };

// One cached clip path: the clip (none when the path had no clip) and its kind.
class SoundPackage {
 public:
  SoundPackage(std::shared_ptr<engine::AudioClip> clip, SoundType type) : m_clip(std::move(clip)), m_type(type) {}
  const std::shared_ptr<engine::AudioClip>& Clip() const { return m_clip; }
  SoundType Type() const { return m_type; }

 private:
  std::shared_ptr<engine::AudioClip> m_clip;
  SoundType m_type;
};

// A speaker of the sound manager: the audio source of its object and the path it holds.
class Speaker : public engine::MonoBehaviour {
 public:
  void awake() override;

  bool hasClip() const { return sound && sound->clip() != nullptr; }
  bool holds(const std::string& path) const { return filepath && *filepath == path; }
  // Forgets the path and the clip.
  void release();

  std::optional<std::string> filepath;
  engine::AudioSource* sound = nullptr;
  float defaultVolume = 1.0f;
};

// A class with no members, kept for the framework's set of sound types.
class SoundSequancer {};

}  // namespace Tamlib
