/*
 * Holds colours as plain values, with float or byte channels. Both types start as opaque black and
 * compare channel by channel, exactly.
 */
#pragma once

namespace engine {

// A colour with float channels from 0 to 1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  // Stores the channels as given, without clamping them to 0..1.
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // Not pure red plus green: green is about 0.92 and blue slightly above 0.
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // `t` is not limited to 0..1: from black to white, 1.5 gives 1.5 in r, g and b. Alpha is blended
  // like the other channels.
  static constexpr Color lerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
};

// A colour with byte channels.
struct Color32 {
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;
  unsigned char a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
