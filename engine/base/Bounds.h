#pragma once

#include <algorithm>

#include "engine/base/Vector3.h"

namespace engine {

// An axis-aligned box: a centre and half the size along each axis. The default box is the
// empty point at the origin, so the bounds of no points read as zero size there.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  static constexpr Bounds fromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  // Grows the box just enough to hold the point.
  void encapsulate(Vector3 point) {
    Vector3 low = min(), high = max();
    *this = fromMinMax({std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)},
                       {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)});
  }
  constexpr bool contains(Vector3 point) const {
    Vector3 low = min(), high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
