/*
 * Builds rotations from axis and angle, Euler angles or a viewing direction, blends them, and
 * turns them back into Euler angles in degrees. The blends and lookRotation normalize their
 * results, because rotating a vector assumes unit length. A quaternion and its negation are the
 * same rotation, so angle, lerp and slerp compensate for a negative dot product.
 */
#include "engine/base/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  Vector3 unit = axis.normalized();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float x, float y, float z) {
  // The rightmost factor acts first: z, then x, then y. eulerAngles inverts this exact order, so
  // the two must change together.
  return angleAxis(y, Vector3::up()) * angleAxis(x, Vector3::right()) *
         angleAxis(z, Vector3::forward());
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::cross(up, f).normalized();
  // An up parallel to the view direction gives a zero cross product, so the forward axis stands in
  // for it, and the right axis if that is parallel too.
  if (r.sqrMagnitude() == 0.0f) r = Vector3::cross(Vector3::forward(), f).normalized();
  if (r.sqrMagnitude() == 0.0f) r = Vector3::right();
  Vector3 u = Vector3::cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves first for a component large enough to divide by safely; here w squared
  // exceeds a quarter. Identity has trace 3, so s = 4 and w = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  // The absolute value measures the shorter way round, and the cap keeps rounding from pushing
  // acos out of its domain.
  float d = std::min(std::fabs(dot(a, b)), 1.0f);
  // Angles below about 0.16 degrees are reported as exactly 0.
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::clamp01(t);
  float sign = dot(a, b) < 0.0f ? -1.0f : 1.0f;
  Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
               a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
  return q.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::clamp01(t);
  float cosine = dot(a, b);
  if (cosine < 0.0f) {
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // Nearly equal rotations would divide by a sine close to zero, and a straight blend is
  // practically the same there.
  if (cosine > 0.9995f) return lerp(a, b, t);
  float theta = std::acos(cosine);
  float sinTheta = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / sinTheta;
  float wb = std::sin(t * theta) / sinTheta;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb}
      .normalized();
}

Quaternion Quaternion::normalized() const {
  float length = std::sqrt(x * x + y * y + z * z + w * w);
  // A length near zero holds no direction to keep, so it becomes the identity.
  if (length < 1e-12f) return identity();
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // Expands the quaternion into its rotation matrix and multiplies by v, without normalizing
  // first.
  float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
  float xx = x * x2, yy = y * y2, zz = z * z2;
  float xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

namespace {
float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Values just under a full turn become 0, so tiny negative angles don't show up as almost 360;
  // -90 becomes 270.
  return wrapped >= 359.9995f ? 0.0f : wrapped;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  Quaternion q = normalized();
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  // Rounding can carry the entry slightly past 1, where asin would return NaN.
  float sinX = Mathf::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey, ez;
  if (std::fabs(sinX) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: put the whole turn about the vertical axis.
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    // With x at 90 degrees either way, the y and z turns share an axis and only their combination
    // is known; with z set to 0, these entries are the sine and cosine of y.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {wrapDegrees(ex * Mathf::Rad2Deg), wrapDegrees(ey * Mathf::Rad2Deg),
          wrapDegrees(ez * Mathf::Rad2Deg)};
}

}  // namespace engine
