#pragma once

#include <cstdint>
#include <limits>

// A 64-bit result brought back into the 32-bit range of gem and card counts.
inline int saturateToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
