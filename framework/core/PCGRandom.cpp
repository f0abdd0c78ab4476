/*
 * Produces repeatable pseudo-random numbers from a state and a sequence. Every draw goes through
 * Next, which advances the state, so the order of calls decides the results.
 */
#include "framework/core/PCGRandom.h"

PCGRandom::PCGRandom(std::uint64_t state, std::uint64_t sequence) {
  // Forces the increment to be odd, which the generator needs for its full period.
  m_inc = (sequence << 1u) | 1u;
  m_state = (m_inc + state) * kMultiplier + m_inc;
}

std::uint32_t PCGRandom::Next() {
  const std::uint64_t old = m_state;
  m_state = old * kMultiplier + m_inc;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // Rotates right; the mask turns a shift by 32, which is undefined, into 0 when the rotation is
  // 0.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float PCGRandom::Value() { return static_cast<float>(Next()) * 2.3283064365386963e-10f; }

std::uint32_t PCGRandom::Bounded(std::uint32_t bound) {
  if (bound == 0) return Next();
  // This is 2 to the power 32 modulo bound. For bound 10 it is 6, so draws 0 to 5 are repeated and
  // each remainder stays equally likely.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t value = Next();
    if (value >= threshold) return value % bound;
  }
}

int PCGRandom::Range(int min, int max) {
  if (max <= min) return min;
  // The 64-bit subtraction keeps the full int range from overflowing; max itself is not returned.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Bounded(span));
}

float PCGRandom::Range(float min, float max) { return (max - min) * Value() + min; }
