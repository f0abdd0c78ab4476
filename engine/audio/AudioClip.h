#pragma once

#include <string>

namespace engine {

// A loaded sound: its name, sample count and rate. Headless clips carry no sample data.
struct AudioClip {
  std::string name;
  int samples = 0;
  int frequency = 44100;
  int channels = 2;
  float length() const { return frequency > 0 ? static_cast<float>(samples) / static_cast<float>(frequency) : 0.0f; }
};

}  // namespace engine
