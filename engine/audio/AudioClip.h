#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {

// A loaded sound: its name, sample count and rate. Headless clips carry no sample data.
struct AudioClip {
  std::string name;
  int samples = 0;
  int frequency = 44100;
  int channels = 2;
  float length() const { return frequency > 0 ? static_cast<float>(samples) / static_cast<float>(frequency) : 0.0f; }
};

// The clips that resource loads find, registered by resource path (by the app's sound
// catalogue, or by tests).
class AudioClips {
 public:
  static void registerClip(std::string resourcePath, std::shared_ptr<AudioClip> clip);
  static void clear();
  static std::shared_ptr<AudioClip> find(std::string_view resourcePath);
  // How many loads asked for a clip (found or not).
  static int loadCount();
};

template <>
struct AssetLoader<AudioClip> {
  static std::shared_ptr<AudioClip> load(std::string_view resourcePath) { return AudioClips::find(resourcePath); }
};

}  // namespace engine
