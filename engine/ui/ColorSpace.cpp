/*
 * Converts colours between RGB and HSV, with the hue circle cut into six sextants. rgbToHsv finds
 * the dominant channel and passes the other two to fromDominant in hue order; hsvToRgb goes back
 * by choosing for each sextant which channel holds the value, which the lowest level and which the
 * one in between.
 */
#include "engine/ui/ColorSpace.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The dominant channel gives the value; the other two, in hue order, give the hue within
// the sextant that starts at offset (0 red, 2 green, 4 blue).
HsvValues fromDominant(float offset, float dominant, float first, float second) {
  HsvValues result;
  result.v = dominant;
  if (dominant == 0.0f) return result;
  float smallest = std::min(first, second);
  float range = dominant - smallest;
  if (range != 0.0f) {
    result.s = range / dominant;
    result.h = offset + (first - second) / range;
  } else {
    // All channels are equal here, so the difference is 0; rgbToHsv sends such ties to red, which
    // makes the hue of a grey 0.
    result.h = offset + (first - second);
  }
  result.h /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which wraps
  // to 0.917.
  if (result.h < 0.0f) result.h += 1.0f;
  return result;
}

}  // namespace

HsvValues rgbToHsv(Color rgb) {
  if (rgb.b > rgb.g && rgb.b > rgb.r) return fromDominant(4.0f, rgb.b, rgb.r, rgb.g);
  if (rgb.g > rgb.r) return fromDominant(2.0f, rgb.g, rgb.b, rgb.r);
  return fromDominant(0.0f, rgb.r, rgb.g, rgb.b);
}

Color hsvToRgb(float h, float s, float v, bool hdr) {
  Color result = Color::white();
  if (s == 0.0f) {
    result.r = result.g = result.b = v;
  } else if (v == 0.0f) {
    result.r = result.g = result.b = 0.0f;
  } else {
    float scaled = h * 6.0f;
    float sextant = std::floor(scaled);
    float t = scaled - sextant;
    float low = v * (1.0f - s);
    float falling = v * (1.0f - s * t);
    float rising = v * (1.0f - s * (1.0f - t));
    switch (static_cast<int>(sextant)) {
      // A hue of exactly 1 lands in sextant 6 with t at 0, the same red as hue 0; a slightly
      // negative hue lands in -1 and shares sextant 5.
      case 0: case 6: result = {v, rising, low}; break;
      case 1: result = {falling, v, low}; break;
      case 2: result = {low, v, rising}; break;
      case 3: result = {low, falling, v}; break;
      case 4: result = {rising, low, v}; break;
      case 5: case -1: result = {v, low, falling}; break;
      default: result = {0.0f, 0.0f, 0.0f}; break;
    }
    if (!hdr) {
      result.r = std::clamp(result.r, 0.0f, 1.0f);
      result.g = std::clamp(result.g, 0.0f, 1.0f);
      result.b = std::clamp(result.b, 0.0f, 1.0f);
    }
  }
  result.a = 1.0f;
  return result;
}

}  // namespace engine
