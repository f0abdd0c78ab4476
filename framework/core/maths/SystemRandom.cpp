/*
 * Draws timings from one generator shared by the whole process, so every draw shifts the results
 * of later ones.
 */
#include "framework/core/maths/SystemRandom.h"

#include <cstdint>
#include <limits>
#include <random>

#include "engine/base/DateTime.h"
#include "framework/core/maths/MathHelper.h"

namespace Tamlib {
namespace {

std::mt19937& generator() {
  // The local clock's ticks cut to 32 bits, plus 1.
  static std::mt19937 random(static_cast<std::uint32_t>(engine::DateTime::now().ticks()) + 1u);
  return random;
}

}  // namespace

void SystemRandom::setSeed(std::uint32_t seed) { generator().seed(seed); }

int SystemRandom::range(int min, int max) {
  // The distribution needs a lower bound not above its upper one; this test also keeps max - 1
  // from overflowing.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

int SystemRandom::value() { return range(0, std::numeric_limits<int>::max()); }

float SystemRandom::range(float min, float max) {
  const float scale = static_cast<float>(MathHelper::kFixedScale);
  // Bounds 0.5 and 1.5 become 500000 and 1500000, so the largest integer drawn is 1499999.
  const int from = MathHelper::toInt32(min * scale);
  const int to = MathHelper::toInt32(max * scale);
  return static_cast<float>(range(from, to)) / scale;
}

}  // namespace Tamlib
