/*
 * Produces repeatable pseudo-random numbers from a 64-bit state and increment. Each draw goes
 * through Next, which advances the state, so mixing calls of the other methods changes what later
 * ones return.
 */
#include "framework/core/maths/PCGRandom.h"

#include <limits>

#include "engine/base/Random.h"

namespace {

// A draw in [0, 1] read as a 64-bit binary fraction, 1 saturating to the largest value.
std::uint64_t binaryFraction(float value) {
  const double scaled = static_cast<double>(value) * 18446744073709551616.0;
  // 2^64 does not fit the result type, and casting it would be undefined.
  if (scaled >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
  return scaled > 0.0 ? static_cast<std::uint64_t>(scaled) : 0;
}

}  // namespace

PCGRandom::PCGRandom() : PCGRandom(binaryFraction(engine::Random::value()), binaryFraction(engine::Random::value())) {}

PCGRandom::PCGRandom(std::uint64_t state, std::uint64_t sequence) {
  // The increment must be odd for the state to run through all 2^64 values; the shift drops the
  // top bit of sequence.
  m_inc = (sequence << 1u) | 1u;
  m_state = (m_inc + state) * kMultiplier + m_inc;
}

std::uint32_t PCGRandom::Next() {
  const std::uint64_t old = m_state;
  m_state = old * kMultiplier + m_inc;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask keeps the left shift at 0 when rotation is 0; a shift by 32 would be undefined.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float PCGRandom::Value() { return static_cast<float>(Next()) * 2.3283064365386963e-10f; }

std::uint32_t PCGRandom::Bounded(std::uint32_t bound) {
  if (bound == 0) return Next();
  // This is 2^32 mod bound. Rejecting values below it leaves a whole number of groups: for a bound
  // of 3 it is 1, so only 0 is redrawn.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t value = Next();
    if (value >= threshold) return value % bound;
  }
}

int PCGRandom::Range(int min, int max) {
  if (max <= min) return min;
  // The difference is taken in 64 bits because it can exceed an int.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Bounded(span));
}

float PCGRandom::Range(float min, float max) { return (max - min) * Value() + min; }
