#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"

namespace engine {

// A 4x4 affine transform, m[row][column]. Points are columns: a matrix maps p to M * (p, 1),
// and A * B applies B first.
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static constexpr Matrix4x4 identity() { return {}; }
  // Scales, then rotates, then moves: what a transform does to its object's local points.
  static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);

  Matrix4x4 operator*(const Matrix4x4& other) const;
  // The point moved, rotated and scaled (the bottom row is taken as 0 0 0 1).
  Vector3 multiplyPoint3x4(Vector3 point) const;

  bool operator==(const Matrix4x4& other) const;
};

}  // namespace engine
