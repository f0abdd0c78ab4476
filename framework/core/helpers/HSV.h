#pragma once

#include "engine/base/Color.h"
#include "engine/ui/ColorSpace.h"

// A colour as hue, saturation and value (each 0 to 1) with alpha.
struct HSV {
  float h = 0.0f;
  float s = 0.0f;
  float v = 0.0f;
  float a = 1.0f;

  constexpr HSV() = default;
  constexpr HSV(float h_, float s_, float v_, float a_ = 1.0f) : h(h_), s(s_), v(v_), a(a_) {}

  explicit HSV(engine::Color color) {
    engine::HsvValues values = engine::rgbToHsv(color);
    h = values.h;
    s = values.s;
    v = values.v;
    a = color.a;
  }

  // Channels are not clamped to [0, 1].
  explicit operator engine::Color() const { return engine::hsvToRgb(h, s, v, true).withAlpha(a); }

  constexpr bool operator==(const HSV&) const = default;
};
