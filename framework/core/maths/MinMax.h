#pragma once

#include "engine/base/Random.h"

namespace Tamlib {

// A range of floats; every read of value draws a new random number in [min, max].
struct MinMax {
  float min = 0.0f;
  float max = 0.0f;

  constexpr MinMax() = default;
  constexpr MinMax(float min_, float max_) : min(min_), max(max_) {}

  float value() const { return engine::Random::range(min, max); }
};

}  // namespace Tamlib
