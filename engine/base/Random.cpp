/*
 * Turns a four-word xorshift state into random numbers, directions and points. Each draw goes
 * through nextUInt, which advances the state by one step, so the same seed and the same calls in
 * the same order repeat the same results. Random::source holds the one generator that the static
 * Random calls share.
 */
#include "engine/base/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

void RandomSource::initState(std::uint32_t seed) {
  // The state words come from the seed through a 32-bit linear congruential step, so every
  // seed (0 included) gives a non-zero state.
  m_state[0] = seed;
  // Adding i keeps the chain off zero: seed 0 gives m_state[1] = 1.
  for (int i = 1; i < 4; ++i) m_state[i] = 1812433253u * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + i;
  if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0) m_state[3] = 1;
}

std::uint32_t RandomSource::nextUInt() {
  // Mix the oldest word before the shift below overwrites it.
  std::uint32_t t = m_state[0] ^ (m_state[0] << 11);
  m_state[0] = m_state[1];
  m_state[1] = m_state[2];
  m_state[2] = m_state[3];
  m_state[3] = m_state[3] ^ (m_state[3] >> 19) ^ t ^ (t >> 8);
  return m_state[3];
}

float RandomSource::value() {
  // 23 bits of the draw, mapped onto [0, 1] with both ends reachable.
  return static_cast<float>(nextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float RandomSource::range(float min, float max) {
  float t = value();
  return min + (max - min) * t;
}

int RandomSource::range(int min, int max) {
  // Returns without a draw, and keeps the modulo below from dividing by zero.
  if (min == max) return min;
  std::uint32_t span = max > min ? static_cast<std::uint32_t>(max - min) : static_cast<std::uint32_t>(min - max);
  // range(5, 2) has span 3, so it yields 5, 4 or 3.
  std::uint32_t offset = nextUInt() % span;
  return max > min ? min + static_cast<int>(offset) : min - static_cast<int>(offset);
}

Vector2 RandomSource::insideUnitCircle() {
  float angle = value() * 6.2831853f;
  // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5.
  float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 RandomSource::onUnitSphere() {
  float z = range(-1.0f, 1.0f);
  float angle = value() * 6.2831853f;
  float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomSource::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

RandomSource& Random::source() {
  static RandomSource shared(static_cast<std::uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return shared;
}

}  // namespace engine
