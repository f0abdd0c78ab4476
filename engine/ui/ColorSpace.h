#pragma once

#include "engine/base/Color.h"

namespace engine {

struct HsvValues {
  float h = 0.0f;
  float s = 0.0f;
  float v = 0.0f;
};

// The engine's colour-space conversions. Hue, saturation and value run from 0 to 1.
HsvValues rgbToHsv(Color rgb);
// With hdr, channels are not clamped to [0, 1]. Alpha of the result is 1.
Color hsvToRgb(float h, float s, float v, bool hdr = true);

}  // namespace engine
