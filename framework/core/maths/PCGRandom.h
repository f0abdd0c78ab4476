#pragma once

#include <cstdint>

// A PCG32 generator (XSH-RR output) with its own state.
class PCGRandom {
 public:
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ull;

  // Seeded from two draws of the engine's random source.
  PCGRandom();
  PCGRandom(std::uint64_t state, std::uint64_t sequence);

  std::uint32_t Next();
  std::uint32_t Value32() { return Next(); }
  // The next output times 2^-32 in single precision; the largest outputs round to 1.0.
  float Value();
  // An output in [0, bound) without modulo bias; a bound of 0 gives the next output as it is.
  std::uint32_t Bounded(std::uint32_t bound);
  // min + Bounded(max - min); an empty or reversed range gives min.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  std::uint64_t m_state = 0;
  std::uint64_t m_inc = 1;
};
