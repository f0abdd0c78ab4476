#pragma once

#include <cstdint>

namespace Tamlib {

// The shared seeded generator of the harbour's timings, seeded from the clock on first use.
// The game never reseeds it; tests pin it with setSeed so that drawn timings repeat. Empty
// or reversed ranges give their lower bound.
class SystemRandom {
 public:
  // Restarts the sequence from `seed`: the same seed gives the same draws after it.
  static void setSeed(std::uint32_t seed);

  // [min, max)
  static int range(int min, int max);
  // [0, max)
  static int range(int max) { return range(0, max); }
  // [0, 2147483647)
  static int value();
  // [min, max) on a grid of 0.000001: both bounds are scaled by 1,000,000 in single
  // precision and cut to 32-bit integers, an integer is drawn between them and scaled back.
  static float range(float min, float max);
};

}  // namespace Tamlib
