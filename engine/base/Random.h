#pragma once

#include <cstdint>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

// A seedable xorshift128 random source. `Random` below is the engine's shared one.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 0) { initState(seed); }

  void initState(std::uint32_t seed);
  std::uint32_t nextUInt();
  // [0, 1] inclusive of both ends.
  float value();
  // min <= result <= max (also when max < min, between them).
  float range(float min, float max);
  // min <= result < max; when max < min, max < result <= min; min when they are equal.
  int range(int min, int max);
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();

 private:
  std::uint32_t m_state[4] = {};
};

// The engine's shared random source, seeded from the clock unless a test pins it.
class Random {
 public:
  static RandomSource& source();
  static void initState(std::uint32_t seed) { source().initState(seed); }
  static float value() { return source().value(); }
  static float range(float min, float max) { return source().range(min, max); }
  static int range(int min, int max) { return source().range(min, max); }
  static Vector2 insideUnitCircle() { return source().insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return source().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return source().onUnitSphere(); }
};

}  // namespace engine
