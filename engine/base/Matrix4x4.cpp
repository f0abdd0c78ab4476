/*
 * Builds affine transforms from position, rotation and scale, combines them and applies them to
 * points. The translation sits in the last column, which multiplyPoint3x4 adds after the 3x3 part.
 */
#include "engine/base/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  // A quaternion of another length would distort the axes, as the vector rotation assumes unit
  // length.
  const Quaternion unit = rotation.normalized();
  // Each column is where a local axis lands: scaled first, then rotated.
  const Vector3 columns[3] = {unit * Vector3(scale.x, 0.0f, 0.0f), unit * Vector3(0.0f, scale.y, 0.0f),
                              unit * Vector3(0.0f, 0.0f, scale.z)};
  Matrix4x4 result;
  for (int column = 0; column < 3; ++column) {
    result.m[0][column] = columns[column].x;
    result.m[1][column] = columns[column].y;
    result.m[2][column] = columns[column].z;
  }
  result.m[0][3] = position.x;
  result.m[1][3] = position.y;
  result.m[2][3] = position.z;
  return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      // Sums go into a separate result, so both operands stay intact even when they are the same
      // matrix.
      for (int k = 0; k < 4; ++k) sum += m[row][k] * other.m[k][column];
      result.m[row][column] = sum;
    }
  }
  return result;
}

Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

bool Matrix4x4::operator==(const Matrix4x4& other) const {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Exact comparison, without tolerance: rounding differences count as unequal, and so does
      // NaN.
      if (m[row][column] != other.m[row][column]) return false;
    }
  }
  return true;
}

}  // namespace engine
