#pragma once

#include "engine/base/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply Z first, then X, then Y, so
// euler(x, y, z) = angleAxis(y, up) * angleAxis(x, right) * angleAxis(z, forward).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Quaternion angleAxis(float degrees, Vector3 axis);
  static Quaternion euler(float x, float y, float z);
  static Quaternion euler(Vector3 angles) { return euler(angles.x, angles.y, angles.z); }
  // The rotation whose forward axis points along `forward` with `up` as near as possible.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float angle(Quaternion a, Quaternion b);
  static Quaternion slerp(Quaternion a, Quaternion b, float t);
  static Quaternion lerp(Quaternion a, Quaternion b, float t);

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const;

  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  // Equal when the rotations are the same within float precision.
  bool operator==(const Quaternion& o) const { return dot(*this, o) > 0.999999f; }
};

}  // namespace engine
